// What the scene keeps between frames: the live component list (made again only when the tree
// changes) and the world matrices (made again only when a local value on the way up changed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "scene_helpers.h"

namespace {

using engine::Component;
using engine::Mat4;
using engine::Object;

// Records its Update calls in a shared log by its name; may hide an object when it runs.
struct Probe : Component {
  Probe(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
  void Update() override {
    log.push_back(name);
    if (hides) hides->SetActive(false);
  }
  std::string name;
  std::vector<std::string>& log;
  Object* hides = nullptr;
};

struct Tree : test_helpers::RootScene {
  Tree() {
    a = &root->AddComponent<Probe>("a", log);
    child = &root->AddChild("child");
    b = &child->AddComponent<Probe>("b", log);
    grandchild = &child->AddChild("grandchild");
    c = &grandchild->AddComponent<Probe>("c", log);
    sibling = &root->AddChild("sibling");
    d = &sibling->AddComponent<Probe>("d", log);
  }
  engine::Scene& Scene() { return *te.engine.CurrentScene(); }
  const std::vector<Component*>& Live() { return Scene().LiveComponents(); }

  std::vector<std::string> log;
  Object *child, *grandchild, *sibling;
  Probe *a, *b, *c, *d;
};

TEST(LiveComponents, FollowTheTreeInDrawOrderAndMoveOnOnlyWhenItChanges) {
  Tree t;
  EXPECT_EQ(t.Live(), (std::vector<Component*>{t.a, t.b, t.c, t.d}));
  const uint64_t before = t.Scene().TreeRevision();
  t.child->SetActive(true);  // already active
  t.b->enabled = false;      // a disabled component stays listed; callers skip it
  EXPECT_EQ(t.Scene().TreeRevision(), before) << "nothing in the tree changed";
  EXPECT_EQ(t.Live(), (std::vector<Component*>{t.a, t.b, t.c, t.d}));

  t.child->SetActive(false);
  EXPECT_NE(t.Scene().TreeRevision(), before);
  EXPECT_EQ(t.Live(), (std::vector<Component*>{t.a, t.d})) << "the hidden object's subtree goes";

  uint64_t hidden = t.Scene().TreeRevision();
  auto& e = t.grandchild->AddComponent<Probe>("e", t.log);
  EXPECT_NE(t.Scene().TreeRevision(), hidden) << "a component added below a hidden object";
  t.child->SetActive(true);
  EXPECT_EQ(t.Live(), (std::vector<Component*>{t.a, t.b, t.c, &e, t.d}));

  auto& f = t.root->AddChild("late").AddComponent<Probe>("f", t.log);
  EXPECT_EQ(t.Live().back(), &f);
}

TEST(LiveComponents, TheMainCameraIsTheFirstOnAnActiveObject) {
  test_helpers::RootScene s;
  auto& first = s.root->AddChild("first").AddComponent<engine::Camera>();
  auto& second = s.root->AddChild("second").AddComponent<engine::Camera>();
  engine::Scene& scene = *s.te.engine.CurrentScene();
  EXPECT_EQ(scene.MainCamera(), &first);
  first.GetObject().SetActive(false);
  EXPECT_EQ(scene.MainCamera(), &second);
  second.GetObject().SetActive(false);
  EXPECT_EQ(scene.MainCamera(), nullptr);
  first.GetObject().SetActive(true);
  EXPECT_EQ(scene.MainCamera(), &first);
}

TEST(LiveComponents, AFrameCallsTheEnabledOnesAndNotAnObjectHiddenEarlierInIt) {
  Tree t;
  t.te.Frames(1);  // starts them
  t.log.clear();
  t.b->hides = t.sibling;  // runs before d in the same frame
  t.c->enabled = false;
  t.te.Frames(1);
  EXPECT_EQ(t.log, (std::vector<std::string>{"a", "b"}));
  t.log.clear();
  t.b->hides = nullptr;
  t.sibling->SetActive(true);
  t.c->enabled = true;
  t.te.Frames(1);
  EXPECT_EQ(t.log, (std::vector<std::string>{"a", "b", "c", "d"}));
}

// The world matrix made afresh from the local values, root down.
Mat4 Expected(const Object& o) {
  const engine::Transform& t = o.GetTransform();
  Mat4 local = Mat4::Trs(t.localPosition, t.localRotation, t.localScale);
  return o.Parent() ? Expected(*o.Parent()) * local : local;
}

void ExpectNear(const Mat4& got, const Mat4& want, const std::string& what) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(got.m[i], want.m[i], 1e-5f) << what << " m[" << i << "]";
}

TEST(WorldMatrix, IsKeptUntilALocalValueOnTheWayUpChanges) {
  Tree t;
  engine::Transform& leaf = t.grandchild->GetTransform();
  engine::Transform& other = t.sibling->GetTransform();
  ExpectNear(leaf.LocalToWorld(), Expected(*t.grandchild), "at first");
  const uint64_t leafBefore = leaf.WorldRevision(), otherBefore = other.WorldRevision();
  EXPECT_EQ(leaf.WorldRevision(), leafBefore) << "nothing changed";

  struct Change {
    const char* what;
    void (*apply)(Tree&);
  };
  const Change CHANGES[] = {
      {"own position",
       [](Tree& t) {
         t.grandchild->GetTransform().localPosition = {0, 1, 0};
       }},
      {"parent's rotation",
       [](Tree& t) {
         t.child->GetTransform().SetLocalEulerAngles({0, 30, 0});
       }},
      {"root's scale",
       [](Tree& t) {
         t.root->GetTransform().localScale = {2, 2, 2};
       }},
      {"root's position",
       [](Tree& t) {
         t.root->GetTransform().localPosition = {5, 0, -1};
       }},
      {"parent's turn about its own axes",
       [](Tree& t) {
         t.child->GetTransform().Rotate({10, 0, 0});
       }},
  };
  uint64_t last = leafBefore;
  for (const Change& change : CHANGES) {
    change.apply(t);
    ExpectNear(leaf.LocalToWorld(), Expected(*t.grandchild), change.what);
    EXPECT_NE(leaf.WorldRevision(), last) << change.what;
    last = leaf.WorldRevision();
  }
  // The sibling hangs off the root, which moved; a value assigned as it was moves nothing.
  ExpectNear(other.LocalToWorld(), Expected(*t.sibling), "sibling");
  EXPECT_NE(other.WorldRevision(), otherBefore);
  const uint64_t settled = other.WorldRevision();
  t.sibling->GetTransform().localPosition = t.sibling->GetTransform().localPosition;
  t.grandchild->GetTransform().localPosition = {0, 1, 0};
  EXPECT_EQ(other.WorldRevision(), settled);
  EXPECT_EQ(leaf.WorldRevision(), last);
}

}  // namespace
