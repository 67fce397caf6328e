#include "host/online/ads/ConsentForm.h"

REGISTER_TYPE(ConsentForm);

void ConsentForm::OnCreate() {
  btAccept->onClick.Connect(this, [this] { Answer(true); });
  btRefuse->onClick.Connect(this, [this] { Answer(false); });
}

void ConsentForm::Answer(bool accepted) {
  if (!shown()) return;
  Close();
  onAnswered.Emit(accepted);
}
