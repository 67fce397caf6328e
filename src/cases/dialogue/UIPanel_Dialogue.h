#pragma once

#include "cases/content/DialogueConfig.h"
#include "cases/dialogue/PersonImage.h"
#include "cases/dialogue/UIElement_ClueList.h"
#include "core/ui/BaseUIPanel.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

/// Plays one scene of the story, line by line. The scene counts as played, and grants, as soon as it opens.
class UIPanel_Dialogue final : public BaseUIPanel {
 public:
  Ref<Button> btNext;
  Ref<Button> btSkip;
  Ref<Image> bg;
  Ref<Label> tvText;
  Ref<ScrollView> tvScrollRect;
  /// The mark that a line is complete, and the button around it.
  Ref<Node> continueContent;
  Ref<Button> continueContentMask;
  Ref<PersonImage> personImage;
  /// Hidden until somebody speaks.
  Ref<Node> namePlate;
  Ref<Label> tvName;
  Ref<UIElement_ClueList> uiElementClueList;

  void SetArguments(const Args& arguments) override;
  void Init() override;
  void OnPop() override;

  /// Completes the line being typed or, when it is complete, moves on.
  void ClickNext();
  void ClickSkip();

 private:
  void PlayTitle();
  Routine AwaitTitle(Ref<Node> title);
  void Prepare();
  void Clear();
  void PlayStep();
  void NextStep();
  void Talk(Ref<Behavior_Talk> talk);
  void ShowSpeaker(const Ref<Person>& person, std::string_view expression);
  void Type(std::string words, float seconds);
  void StopTyping();
  void ShowContinue(bool visible);
  void ChangeBg(Ref<Sprite> picture);
  void End();
  void Report(std::string_view moment) const;

  Ref<DialogueConfig> _dialogueConfig;
  Ref<CanvasGroup> _tvScrollRectCanvasGroup;
  int _index = 0;
  Sequence _textAnim;
  Sequence _sliderAnim;
  bool _clueListAnimComplete = false;
  bool _titleSkipped = false;

  FIELDS(BaseUIPanel, btNext, btSkip, bg, tvText, tvScrollRect, continueContent, continueContentMask,
         personImage, namePlate, tvName, uiElementClueList)
};
