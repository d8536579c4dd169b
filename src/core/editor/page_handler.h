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

  // The page's check in the verify chain; Result::Ok when the page may be
  // left, otherwise Result::Stopped or a result code (its message shown).
  virtual int verify() { return Result::Ok; }

  // Enabled and visible states of the page's controls.
  virtual void refresh() {}

  // The page became visible after a page change.
  virtual void show() { refresh(); }
};

}  // namespace kpps
