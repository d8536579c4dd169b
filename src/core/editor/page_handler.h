#pragma once
// The transfer routines of one editor page (or a group of pages sharing
// them). The generic field handlers call them by the active page index.
#include "editor/field_table.h"
#include "common/result_codes.h"

namespace kpps {

class PageHandler {
 public:
  virtual ~PageHandler() = default;

  // The operator entered a tagged control of the page.
  virtual void enterField(int fieldId, ControlClass controlClass) = 0;

  // Copy a control into its setting, apply the page's rules and redraw;
  // the result becomes the last store result.
  virtual int storeField(int fieldId) = 0;

  // The page's check before F11 or F12 leaves it; Result::Ok when the page
  // may be left, otherwise Result::Stopped or a result code (its message shown).
  virtual int verify() { return Result::Ok; }

  // The page's steps in the verify chain before a page change, a save or a
  // program command; the same check unless the page prepares its settings first.
  virtual int verifyInChain() { return verify(); }

  // Enabled and visible states of the page's controls.
  virtual void refresh() {}

  // The page became visible after a page change.
  virtual void show() { refresh(); }

  // The pager-type layout (list items, visibility), run when a codeplug is
  // read or loaded, before any page is displayed.
  virtual void applyLayout() {}

  // Every control of the page written from the store, run after a read or
  // a load once every page is laid out.
  virtual void display() { show(); }

  // The item of a list that shows `value` of its setting (the inverse of the
  // page's store rule), so that a value given by name can be entered as if
  // chosen from the list; -1 when no item shows it.
  virtual int itemOfValue(int fieldId, int value) const {
    (void)fieldId;
    return value;
  }
};

}  // namespace kpps
