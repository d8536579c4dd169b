#pragma once
// Every result code of the program, by name. Result::Ok (0) is success; a
// negative code names a failure, a warning or a state the pager reports, and
// the message table (messages.cpp) holds its text, caption and icon. The
// numbered confirmations share the numbers.
namespace kpps {

struct Result {
  enum Code : int {
    Ok = 0,

    // Messages.
    WrongPassword = -1,           // the pager's password; "You have n times left."
    UnknownPagerType = -15,
    NotResponding = -16,          // also the retry confirmation
    Cancelled = -17,
    BadData = -21,
    Unprogrammed = -22,
    DownloadDisabled = -23,
    BlockRefused = -25,           // "Bad checksum."
    NoTestModeAck = -26,
    InvalidCode = -27,            // an address outside 8 to 2097151
    NoCode = -29,
    InvalidArchive = -30,         // a file or image that is no codeplug
    NotSynthesisable = -36,       // the frequency lies in no band or has no synthesiser words
    NoActiveCode = -50,
    DuplicateCodes = -53,
    ReminderLongerThanTimeout = -54,
    NotSupported = -56,
    NotebookWithoutManualDelete = -57,
    PromptsTooLarge = -58,
    CharSetMismatch = -59,
    QuickPageMode = -60,
    KeepGoodMode = -61,
    ReceiverOnMode = -62,
    CodeplugCorrupted = -66,
    ChirpMode = -67,
    IdeographicMix = -68,
    InvalidCannedRange = -69,
    ToneOnlyMaildrop = -70,
    InvalidEotCharacter = -71,
    InvalidBatteryGauge = -72,
    NoMaildropMemory = -76,
    InvalidPromptCharacter = -77,
    No2400Baud = -78,
    NoZifReceiver = -79,
    NewerPagerLayout = -93,       // the pager holds a layout newer than this program writes
    NeedsGroupOrMaildrop = -100,
    FrequencyRange = -104,        // the frequency is outside the receiver's band
    WrongSoftwarePassword = -105,
    RfParametersMismatch = -106,
    NewerCodeplug = -107,         // a file or image of a newer layout
    IconContrastRange = -108,
    TextContrastRange15 = -109,
    WrongPasswordShort = -110,
    PortOpenFailed = -114,        // the port has shown "Can not open com port."
    VersionMismatch = -118,
    InvalidRemodulatorFile = -119,
    HoursRange = -125,
    DigitCountRange = -126,
    BadBlockChecksum = -129,      // "Can not program. (read)"
    WrongAnswer = -131,           // "Versions mismatch."
    TextContrastRange16 = -130,
    TimerRange = -134,
    HomeIdNeedsHFunction = -135,
    PocsagSyncWithHFunction = -136,
    LowerTheRate = -138,
    LineDisconnected = -140,      // the line hung up: a USB adapter pulled out
    OperationCancelled = -141,    // the operator cancelled a pager operation; the reason tells what the pager holds

    // Outcomes the message table does not show.
    Stopped = -1000,     // stopped after a No or after a message that has been shown
    FileFailed = -1001,  // a file could not be read or written; nothing has been shown

    // Confirmations.
    ConfirmManyFrames = -37,
    ConfirmPromptsAsEnglish = -63,
    ConfirmTunedValues = -73,
    ConfirmDefaultCannedRange = -75,
    ConfirmDefaults = -95,
    ConfirmClosePort = -112,
    ConfirmProgramWithoutBackup = -1002,  // the pager's own codeplug could not be kept
    ConfirmRetry = NotResponding,
  };
};

}  // namespace kpps
