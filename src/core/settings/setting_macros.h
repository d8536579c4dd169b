#pragma once
// Helpers for the setting lists (*.def): expand a numbered family of settings
// (code01 ... code16, alertMode01_1 ... alertMode16_4, source1Prompt ...).
//   KPPS_N16(M, pre, post, args...)  -> M(pre01post, args...) ... M(pre16post, args...)
//   KPPS_K4(name, M, args...)        -> M(name_1, args...) ... M(name_4, args...)
//   KPPS_ABCD(name, M, args...)      -> M(nameA, args...) ... M(nameD, args...)
// K4 and ABCD take the name first so that KPPS_N16 can hand them the numbered name.

#define KPPS_N16(M, pre, post, ...)                                                         \
  M(pre##01##post, __VA_ARGS__) M(pre##02##post, __VA_ARGS__) M(pre##03##post, __VA_ARGS__) \
  M(pre##04##post, __VA_ARGS__) M(pre##05##post, __VA_ARGS__) M(pre##06##post, __VA_ARGS__) \
  M(pre##07##post, __VA_ARGS__) M(pre##08##post, __VA_ARGS__) M(pre##09##post, __VA_ARGS__) \
  M(pre##10##post, __VA_ARGS__) M(pre##11##post, __VA_ARGS__) M(pre##12##post, __VA_ARGS__) \
  M(pre##13##post, __VA_ARGS__) M(pre##14##post, __VA_ARGS__) M(pre##15##post, __VA_ARGS__) \
  M(pre##16##post, __VA_ARGS__)

#define KPPS_K4(name, M, ...) \
  M(name##_1, __VA_ARGS__) M(name##_2, __VA_ARGS__) M(name##_3, __VA_ARGS__) M(name##_4, __VA_ARGS__)

#define KPPS_ABCD(name, M, ...) \
  M(name##A, __VA_ARGS__) M(name##B, __VA_ARGS__) M(name##C, __VA_ARGS__) M(name##D, __VA_ARGS__)

// 1 ... 64 without leading zeros (source prompts).
#define KPPS_N8_FROM(M, pre, post, d, ...)                                                     \
  M(pre##d##1##post, __VA_ARGS__) M(pre##d##2##post, __VA_ARGS__) M(pre##d##3##post, __VA_ARGS__) \
  M(pre##d##4##post, __VA_ARGS__) M(pre##d##5##post, __VA_ARGS__) M(pre##d##6##post, __VA_ARGS__) \
  M(pre##d##7##post, __VA_ARGS__) M(pre##d##8##post, __VA_ARGS__) M(pre##d##9##post, __VA_ARGS__)
#define KPPS_N64(M, pre, post, ...)                                                              \
  M(pre##1##post, __VA_ARGS__) M(pre##2##post, __VA_ARGS__) M(pre##3##post, __VA_ARGS__)          \
  M(pre##4##post, __VA_ARGS__) M(pre##5##post, __VA_ARGS__) M(pre##6##post, __VA_ARGS__)          \
  M(pre##7##post, __VA_ARGS__) M(pre##8##post, __VA_ARGS__) M(pre##9##post, __VA_ARGS__)          \
  M(pre##10##post, __VA_ARGS__) KPPS_N8_FROM(M, pre, post, 1, __VA_ARGS__)                        \
  M(pre##20##post, __VA_ARGS__) KPPS_N8_FROM(M, pre, post, 2, __VA_ARGS__)                        \
  M(pre##30##post, __VA_ARGS__) KPPS_N8_FROM(M, pre, post, 3, __VA_ARGS__)                        \
  M(pre##40##post, __VA_ARGS__) KPPS_N8_FROM(M, pre, post, 4, __VA_ARGS__)                        \
  M(pre##50##post, __VA_ARGS__) KPPS_N8_FROM(M, pre, post, 5, __VA_ARGS__)                        \
  M(pre##60##post, __VA_ARGS__) M(pre##61##post, __VA_ARGS__) M(pre##62##post, __VA_ARGS__)       \
  M(pre##63##post, __VA_ARGS__) M(pre##64##post, __VA_ARGS__)
