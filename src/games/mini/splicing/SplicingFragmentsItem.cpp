/*
 * Lets a fragment be dragged with its group and joins it to a neighbour when dropped close to
 * where it fits. A drop starts a snap, and the end of the snap checks the fit again before linking
 * the two groups and telling the manager. Every member keeps its own list of the whole group, and
 * all places are worked out from the home positions stored by Init, which must therefore run
 * before the fragments are scattered.
 */
#include "games/mini/splicing/SplicingFragmentsItem.h"

#include <algorithm>

#include "core/GlobalConstant.h"
#include "core/LogUtils.h"
#include "core/ui/widgets/ImageAlphaNoHit.h"
#include "games/mini/splicing/SplicingFragmentsGameManager.h"

namespace {

constexpr float kSnap = 0.5f;
/// The squared distance under which two fragments touch.
constexpr float kTouching = 1;

bool Holds(const std::vector<Ref<SplicingFragmentsItem>>& list, const SplicingFragmentsItem& item) {
  return std::find(list.begin(), list.end(), &item) != list.end();
}

}  // namespace

void SplicingFragmentsItem::Init(SplicingFragmentsGameManager& gameManager) {
  _gameManager = &gameManager;
  _defaultAnchorPos = node().anchoredPosition();
  _linkedList = {this};
  GetOrAddComponent<ImageAlphaNoHit>();
}

void SplicingFragmentsItem::AddToBeLink(SplicingFragmentsItem& target) {
  if (!Holds(_toBeLinkList, target)) _toBeLinkList.emplace_back(&target);
}

Vec2 SplicingFragmentsItem::PlaceBeside(const SplicingFragmentsItem& other) const {
  // With homes at (100, 0) and (40, 0) and the other now at (200, 50), this one fits at (260, 50).
  return other.node().anchoredPosition() + _defaultAnchorPos - other._defaultAnchorPos;
}

void SplicingFragmentsItem::OnBeginDrag(const PointerEvent& event) {
  // A snap still running would go on pulling its group against the drag. The manager holds a
  // single snap for all fragments.
  _gameManager->activeTweenerCore.Kill();
  _grip.Begin(event, _gameManager->content->WorldBounds());
  RaiseGroup();
}

void SplicingFragmentsItem::OnDrag(const PointerEvent& event) {
  node().Translate(_grip.Step(event));
  MoveWithGroup(node().anchoredPosition());
}

void SplicingFragmentsItem::OnEndDrag(const PointerEvent&) {
  if (CheckLinkDistance()) return;
  for (const auto& member : _linkedList) {
    // The dragged fragment may have no neighbour near while another of its group has. The first
    // one that starts a snap ends the search, so only one tween moves the group.
    if (member != this && member->CheckLinkDistance()) return;
  }
}

bool SplicingFragmentsItem::CheckLinkDistance() {
  // Takes the last listed neighbour that is near enough, which need not be the closest.
  const auto near = std::find_if(_toBeLinkList.rbegin(), _toBeLinkList.rend(), [this](const auto& target) {
    return SquaredError(*target) < GlobalConstant::SplicingFragmentsSqrMagnitude;
  });
  if (near == _toBeLinkList.rend()) return false;

  Tween snap(
      kSnap, [this] { return node().anchoredPosition(); }, [this](Vec2 at) { MoveWithGroup(at); });
  _gameManager->activeTweenerCore =
      Play(this, snap.To(PlaceBeside(**near))).Then([this, target = *near] { FinishSnap(*target); });
  return true;
}

void SplicingFragmentsItem::FinishSnap(SplicingFragmentsItem& target) {
  const float error = SquaredError(target);
  LogUtils::Log(fmt::format("sqrMagnitude:  {}", error));
  // The place was fixed when the snap began, so a target that has moved since is not joined.
  if (error >= kTouching) return;
  LinkItem(target);
  _gameManager->ItemLinkSuccess();
}

void SplicingFragmentsItem::LinkItem(SplicingFragmentsItem& target) {
  // Ends the mutual recursion below: a pair already linked returns at once. That is why the target
  // is added to the list before any further call.
  if (Holds(_linkedList, target)) return;
  LogUtils::Log(node().name + "  Add  " + target.node().name);
  SplicingFragmentsGameManager::ShowLinkBlock(node(), target.node());

  _linkedList.emplace_back(&target);
  std::ranges::sort(_linkedList, {}, [](const auto& member) { return member->node().name; });
  RaiseGroup();
  // Links spread to the whole group, so neighbours can be joined without a snap of their own. If
  // 1, 2 and 3 all adjoin, bringing 3 to the joined pair 1 and 2 settles both of its links.
  std::erase(_toBeLinkList, &target);

  target.LinkItem(*this);
  // A copy, since the group grows meanwhile.
  for (const auto group = _linkedList; const auto& member : group) member->LinkItem(target);
}

float SplicingFragmentsItem::SquaredError(const SplicingFragmentsItem& target) const {
  return SquaredLength(PlaceBeside(target) - node().anchoredPosition());
}

void SplicingFragmentsItem::MoveWithGroup(Vec2 anchoredPosition) {
  node().SetAnchoredPosition(anchoredPosition);
  for (const auto& member : _linkedList) {
    // Places come from the homes, not from the last step, so rounding errors don't add up during a
    // long drag.
    if (member != this) member->node().SetAnchoredPosition(member->PlaceBeside(*this));
  }
}

void SplicingFragmentsItem::RaiseGroup() {
  // The list is sorted by name, so the last name ends up in front.
  for (const auto& member : _linkedList) member->node().MoveToFront();
}
