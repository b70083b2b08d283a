// The viewer's idle pose: the parts turn about their joints with both layers together and the
// feet on the pedestal; it shows only where the player's option, the system and the run let it,
// asks for frames only while it moves, holds still under a panel and 30 s after the last input
// (and goes on at the next), and rests when the viewer closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "main_screen/scene_main_manager.h"
#include "platform/test/test_services.h"
#include "scene_helpers.h"
#include "scenes/scenes.h"
#include "skin_model/body.h"
#include "skin_model/idle_pose.h"

namespace {

// Each test opens the real Main scene through Viewer, enters the character viewer by a tap and
// runs frames of 1/60 s. What the pose does is read from three sides: the local transforms of the
// body parts, the pose's Phase(), and whether the engine asks for another frame. Settings, host
// and stored option are fixed when a Viewer is made, so a test that needs other conditions makes
// another one. Time since the last input matters throughout, because the pose stops by itself
// after 30 s without any.
constexpr float FRAME = 1.f / 60;

struct Viewer {
  // An empty option leaves the preference unset, as on a first run; otherwise 1 stores on and -1
  // stores off.
  explicit Viewer(engine::Settings settings = {}, engine::Host host = {},
                  std::optional<int> option = std::nullopt)
      : te(PW_ASSET_DIR, std::move(settings)) {
    // The host and the stored option go in before the scene is loaded, so the main screen finds
    // them when it sets itself up.
    te.engine.SetHost(host);
    if (option) te.prefs.SetInt(main_screen::IdlePoseSetting::KEY_IDLE_POSE_IS_ON, *option);
    scenes::RegisterScenes(te.engine);
    EXPECT_TRUE(te.engine.LoadSceneNow("Main"));
    te.Frames(1);
    m = Find("SceneMainManager").GetComponent<main_screen::SceneMainManager>();
  }
  engine::Object& Find(const std::string& path) {
    engine::Object* o = te.engine.CurrentScene()->Find(path);
    EXPECT_TRUE(o) << path;
    return *o;
  }
  void Press(const std::string& path) {
    test_helpers::Tap(te, test_helpers::PressPoint(te.engine, Find(path)));
  }
  // Taps the first character of the grid; this tap is also the input from which the 30 s are
  // counted.
  void OpenViewer() {
    Press("characters[0]");
    te.Frames(1, FRAME);
  }
  skin_model::Body& body() { return *m->characterShow->body; }
  // Whether a frame is asked for now (what a front end draws by).
  bool Moving() { return te.engine.NeedsFrame(0); }

  testing_services::TestEngine te;
  main_screen::SceneMainManager* m = nullptr;
};

// The w of a unit quaternion is the cosine of half the angle: 0.866 gives 2 * 30 = 60 degrees. The
// absolute value is taken because q and -q are the same turn, and the min keeps a w rounded to
// just above 1 from making acos return NaN. An unturned part gives exactly 0.
float TurnDegrees(const engine::Quat& q) {
  return 2 * std::acos(std::min(1.f, std::abs(q.w))) * 180 / 3.14159265f;
}

// The lowest world height of any first-layer corner of the figure.
float LowestCorner(skin_model::Body& b) {
  float lowest = std::numeric_limits<float>::infinity();
  // Stops after the first layer's parts; the second layer is left out of the measure.
  for (size_t i = 0; i < main_screen::ViewerView::BODY_LAYER_PARTS; ++i) {
    const skin_model::BodyPart& part = *b.parts[i];
    // Half the part's size: width and height come from the front face, and depth from the left
    // face, whose x runs along the part's depth. The loops then try all eight sign combinations,
    // one for each corner, in world space so that the figure's tilt counts too.
    const float w = part.front->GetTransform().localScale.x / 2,
                h = part.front->GetTransform().localScale.y / 2,
                d = part.left->GetTransform().localScale.x / 2;
    for (float sx : {-w, w})
      for (float sy : {-h, h})
        for (float sz : {-d, d})
          lowest =
              std::min(lowest, part.GetTransform().LocalToWorld().TransformPoint({sx, sy, sz}).y);
  }
  return lowest;
}

TEST(IdlePose, TurnsEachLimbAboutItsJointWithBothLayersTogetherAndTheFeetOnThePedestal) {
  Viewer v;
  v.OpenViewer();
  skin_model::Body& b = v.body();
  // The height at which the figure stands, taken from the object that holds the body.
  const float pedestal = v.m->characterShow->GetTransform().Position().y;
  const struct {
    const char* name;
    skin_model::BodyPart *first, *second;
    engine::Vec3 joint;  // in the part, from its middle, as built (skin pixels)
    float most;          // degrees it may turn
  } LIMBS[] = {
      {"head", b.head, b.head2, {0, -4, 0}, 8},
      {"left arm", b.leftArm, b.leftArm2, {0, 4, 0}, 6.5f},
      {"right arm", b.rightArm, b.rightArm2, {0, 4, 0}, 6.5f},
      {"left leg", b.leftLeg, b.leftLeg2, {0, 6, 0}, 1.5f},
      {"right leg", b.rightLeg, b.rightLeg2, {0, 6, 0}, 1.5f},
  };
  std::vector<engine::Vec3> joints;
  // Where each joint lies in the body's space: the part's position plus the joint's offset turned
  // with the part. The pose may already have moved by now, which does not matter, since a joint is
  // a point that the turning must leave in place.
  for (const auto& limb : LIMBS)
    joints.push_back(limb.first->GetTransform().localPosition +
                     limb.first->GetTransform().localRotation.Rotate(limb.joint));
  std::vector<float> widest(std::size(LIMBS), 0);
  for (const float tilt :
       {0.f, main_screen::ViewerView::TILT_LIMIT, -main_screen::ViewerView::TILT_LIMIT}) {
    SCOPED_TRACE(tilt);
    // TiltBy takes a difference, so subtracting the present tilt sets an absolute one; going from
    // the upper limit to the lower passes -2 * TILT_LIMIT.
    v.m->viewer.TiltBy(tilt - v.m->viewer.Tilt());
    // Samples every 7th frame over about 20 s for each tilt, which keeps the test short while
    // still catching many phases of the motion.
    for (int frame = 0; frame < 20 * 60; frame += 7) {
      v.te.Frames(7, FRAME);
      // The counter goes up by 7, so below 1200 it is a multiple of 600 just at 0. That gives one
      // mouse move per tilt, about 20 s apart, which stays under the 30 s limit.
      if (frame % 600 == 0) v.te.engine.GetInput().PointerMoved({5, 5});  // the player is there
      for (size_t i = 0; i < std::size(LIMBS); ++i) {
        const auto& limb = LIMBS[i];
        const engine::Transform &one = limb.first->GetTransform(),
                                &two = limb.second->GetTransform();
        // Compared exactly, not within a tolerance: the layers must get the same values, or the
        // outer one would slide over the inner.
        ASSERT_EQ(one.localPosition, two.localPosition) << limb.name << " at " << frame;
        ASSERT_EQ(one.localRotation.w, two.localRotation.w) << limb.name;
        const engine::Vec3 joint = one.localPosition + one.localRotation.Rotate(limb.joint);
        for (float d : {joint.x - joints[i].x, joint.y - joints[i].y, joint.z - joints[i].z})
          ASSERT_NEAR(d, 0, 1e-4f) << limb.name << " left its joint at " << frame;
        const float turned = TurnDegrees(one.localRotation);
        ASSERT_LE(turned, limb.most) << limb.name;
        widest[i] = std::max(widest[i], turned);
      }
      // Turning legs and a tilted figure both shift the lowest corner, so the body's height has to
      // make up for it at each sampled frame.
      ASSERT_NEAR(LowestCorner(b), pedestal, 1e-4f) << "at frame " << frame;
    }
  }
  // Guards against a pose that meets every limit by standing still: over the three tilts the head
  // must pass 4 degrees, an arm 3.25 and a leg 0.75.
  for (size_t i = 0; i < std::size(LIMBS); ++i)
    EXPECT_GT(widest[i], LIMBS[i].most / 2) << LIMBS[i].name << " hardly moves";
}

TEST(IdlePose, ShowsWhereTheOptionTheSystemAndTheRunLetIt) {
  using engine::IdlePoseMode;
  // The cases fix who overrules whom: On lifts the block on a driven run, but neither the player's
  // stored off nor the system's wish for less motion gives way to it.
  const struct {
    const char* name;
    IdlePoseMode mode;
    engine::Host host;
    std::optional<int> option;
    bool shows;
  } CASES[] = {
      {"a player's run", IdlePoseMode::Auto, {}, std::nullopt, true},
      {"the option on", IdlePoseMode::Auto, {}, 1, true},
      {"the option off", IdlePoseMode::Auto, {}, -1, false},
      {"the system asks for less motion", IdlePoseMode::Auto, {.reducedMotion = true}, 1, false},
      {"a driven run", IdlePoseMode::Auto, {.automated = true}, 1, false},
      {"a driven run that asks for it", IdlePoseMode::On, {.automated = true}, 1, true},
      {"asked for, the option off", IdlePoseMode::On, {.automated = true}, -1, false},
      {"asked for, less motion", IdlePoseMode::On, {.reducedMotion = true}, 1, false},
      {"switched off", IdlePoseMode::Off, {}, 1, false},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    engine::Settings settings;
    settings.idlePose = c.mode;
    Viewer v(settings, c.host, c.option);
    v.OpenViewer();
    v.te.Frames(30, FRAME);
    // Both signs must agree: a figure that moved without asking for frames would freeze on screen,
    // and frames asked for without motion would be wasted.
    EXPECT_EQ(v.Moving(), c.shows);
    EXPECT_EQ(TurnDegrees(v.body().head->GetTransform().localRotation) > 0, c.shows);
    // Less motion leaves nothing to choose: the option's row is not offered.
    EXPECT_EQ(v.Find("ButtonIdlePoseClicked").ActiveSelf(), !c.host.reducedMotion);
  }
}

TEST(IdlePose, HoldsStill30SecondsAfterTheLastInputAndRestsWhenTheViewerCloses) {
  Viewer v;
  v.OpenViewer();
  skin_model::IdlePose& pose = *v.m->idlePose;
  // 29 * 60 frames are 29 s; the 90 that follow bring it to 30.5 s, past the limit.
  v.te.Frames(29 * 60, FRAME);
  EXPECT_TRUE(v.Moving()) << "29 s after the tap that opened it";
  v.te.Frames(90, FRAME);
  EXPECT_FALSE(v.Moving()) << "30 s after it";
  const double held = pose.Phase();
  const engine::Quat head = v.body().head->GetTransform().localRotation;
  v.te.Frames(60, FRAME);
  EXPECT_EQ(pose.Phase(), held);
  EXPECT_EQ(v.body().head->GetTransform().localRotation.w, head.w) << "held where it was";

  // A mouse that only moves over the figure wakes it: the motion goes on from where it held.
  v.te.engine.GetInput().PointerMoved({20, 300});
  // The queued mouse move alone is reason for a frame. The same check after the next frame, when
  // that input has been used up, shows that the pose itself is moving again.
  EXPECT_TRUE(v.Moving());
  v.te.Frames(1, FRAME);
  EXPECT_GT(pose.Phase(), held);
  EXPECT_TRUE(v.Moving());

  v.Press("ButtonHomePressed");
  v.te.Frames(1, FRAME);
  // Closing starts the pose over, unlike the 30 s hold, which keeps the phase: each part of both
  // layers must be back at no turn at all.
  EXPECT_EQ(pose.Phase(), 0);
  for (skin_model::BodyPart* part : v.body().parts)
    EXPECT_EQ(TurnDegrees(part->GetTransform().localRotation), 0);
  EXPECT_FALSE(v.Moving()) << "the grid is still";
}

TEST(IdlePose, TheOptionInMoreIsKeptAndSaysWhatItIs) {
  Viewer v;
  v.OpenViewer();
  // Bound once and read again after the presses, so it follows the text on the live label.
  const engine::Text& label =
      *v.Find("ButtonIdlePoseClicked/currentIdlePoseText").GetComponent<engine::Text>();
  EXPECT_EQ(label.text, "Idle pose : On");
  v.Press("ButtonMorePressed");
  const double held = v.m->idlePose->Phase();
  v.te.Frames(2, FRAME);
  EXPECT_FALSE(v.Moving()) << "under the panel the figure holds its pose";
  EXPECT_EQ(v.m->idlePose->Phase(), held);
  // Without this the comparison above could pass on a pose that had not begun, 0 against 0.
  EXPECT_GT(held, 0);
  v.Press("ButtonIdlePoseClicked");
  EXPECT_EQ(label.text, "Idle pose : Off");
  // Off is stored as -1, so the default of 0 given here would reveal a value that was not written.
  EXPECT_EQ(v.te.prefs.GetInt(main_screen::IdlePoseSetting::KEY_IDLE_POSE_IS_ON, 0), -1);
  // The panel alone would hold the figure still, so it is closed first; what stillness remains
  // comes from the option.
  v.Press("ButtonClosePanelMorePressed");
  v.te.Frames(2, FRAME);
  EXPECT_FALSE(v.Moving()) << "switched off, the viewer is still";
  EXPECT_EQ(TurnDegrees(v.body().head->GetTransform().localRotation), 0) << "and at rest";

  // A second run with off already stored: the label must be right from the start, before anything
  // is pressed.
  Viewer again({}, {}, -1);
  EXPECT_EQ(
      again.Find("ButtonIdlePoseClicked/currentIdlePoseText").GetComponent<engine::Text>()->text,
      "Idle pose : Off");
}

}  // namespace
