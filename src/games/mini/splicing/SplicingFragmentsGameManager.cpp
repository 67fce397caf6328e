/*
 * Builds the level from its prefab, notes which fragments are neighbours, and scatters the
 * fragments. Play starts when the opening tip is over. Each join reported by a fragment leads to a
 * check of all of them, and when no neighbour is left to join, the picture glides home and the
 * closing tip ends the game.
 */
#include "games/mini/splicing/SplicingFragmentsGameManager.h"

#include <algorithm>

#include "core/LogUtils.h"
#include "core/ui/widgets/Extensions.h"
#include "platform/base/Strings.h"

REGISTER_TYPE(SplicingFragmentsGameManager);

Routine SplicingFragmentsGameManager::OnInit() {
  LoadLevelObj();
  SetupItems();
  // Has to follow SetupItems, where each fragment records its present place as its home.
  RandomItemPos();
  co_return;
}

void SplicingFragmentsGameManager::LoadLevelObj() {
  _levelObj = &miniGameConfig->prefab->Instantiate(*content);
}

void SplicingFragmentsGameManager::SetupItems() {
  for (const Ref<Node>& fragment : _levelObj->Find("Items")->children()) {
    _splicingFragmentsItems.emplace_back(&fragment->AddComponent<SplicingFragmentsItem>());
    _splicingFragmentsItems.back()->Init(*this);
  }
  Node& blocks = *_levelObj->Find("LinkBlocks");
  // Backwards, because SetupLinkBlock moves each block to another parent; going forward, the
  // shrinking list would make the loop skip blocks.
  for (int i = blocks.childCount() - 1; i >= 0; --i) SetupLinkBlock(blocks.child(i));
}

void SplicingFragmentsGameManager::SetupLinkBlock(Node& block) {
  std::vector<std::string> names = Strings::Split(block.name, '_');
  std::erase(names, "");
  const auto named = [&](const std::string& name) -> SplicingFragmentsItem& {
    Node* fragment = _levelObj->Find("Items/" + name);
    if (!fragment) throw DataError(block.Path() + " names no fragment");
    return *fragment->GetComponent<SplicingFragmentsItem>();
  };
  // A block named 1_2 makes fragments 1 and 2 neighbours of each other. A name with fewer than two
  // parts throws here.
  SplicingFragmentsItem& first = named(names.at(0));
  SplicingFragmentsItem& second = named(names.at(1));
  first.AddToBeLink(second);
  second.AddToBeLink(first);
  // Groups are stacked in name order, so the seam goes to the fragment with the later name and
  // lies above both. Names compare as text: for 10_2 that is fragment 2.
  block.SetParent((names[0] > names[1] ? first : second).node());
  block.SetActive(false);
}

void SplicingFragmentsGameManager::RandomItemPos() {
  Random& random = app().random();
  for (const auto& item : _splicingFragmentsItems) {
    // The negative share spreads the fragments downward: in a level of 800 by 600, shares of 0.25
    // and -0.5 give (200, -300).
    const Vec2 share{random.Fraction(), -random.Fraction()};
    item->node().SetAnchoredPosition(share * _levelObj->size());
    item->node().SetSiblingIndex(random.Index(_splicingFragmentsItems.size()));
  }
}

void SplicingFragmentsGameManager::OnEnter() {
  BaseMiniGameManager::OnEnter();
  ShowTextTip(Translation("ui/mini_game_splicing_fragments/game_start_tip"), [this] { StartGame(); });
}

void SplicingFragmentsGameManager::ShowLinkBlock(const Node& first, const Node& second) {
  // The caller may pass the pair in either order and the seam may lie on either fragment, so all
  // four combinations are tried.
  for (const std::string& name : {first.name + "_" + second.name, second.name + "_" + first.name}) {
    for (const Node* holder : {&first, &second}) {
      if (Node* seam = holder->Find(name)) seam->SetActive(true);
    }
  }
}

void SplicingFragmentsGameManager::ItemLinkSuccess() {
  constexpr float kGlideHome = 0.5f;
  if (!std::ranges::all_of(_splicingFragmentsItems,
                           [](const auto& item) { return item->IsLinkCompleteAll(); }))
    return;
  OnComplete();
  LogUtils::Log("所有关联完成");

  Sequence glide(this);
  // All the moves start together and take equally long, so joined fragments stay together on the
  // way.
  for (const auto& item : _splicingFragmentsItems)
    glide.Insert(0, Move(item->node(), kGlideHome).To(item->defaultAnchorPos()));
  glide.Then([this] {
    ShowTextTip(Translation("ui/mini_game_splicing_fragments/game_complete_tip"),
                [this] { OnGameComplete(); });
  });
}
