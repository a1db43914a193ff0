/*
 * Records the options of each request and answers with the preset answer before choose returns.
 */
#include "seams/save_dialog.h"

namespace qmh::seams {

void FakeSaveDialog::choose(const SaveDialogOptions& options, Answer answer) {
  shown_.push_back(options);
  answer(answer_);
}

}  // namespace qmh::seams
