// Drive protocol: pointer, keyboard and text commands. Every press lands through the engine's
// input queue in the next frame, exactly as a real pointer would; the answer names what the
// event system would hand it to (the front UI raycast target, else the picked figure).
#include <array>
#include <optional>

#include "app/key_table_json.h"
#include "engine/camera.h"
#include "engine/widgets.h"
#include "platform/headless/drive_names.h"
#include "platform/headless/driver.h"
#include "scenes/key_table.h"

namespace headless {

using nlohmann::json;

json Driver::HitAt(engine::Vec2 screenPx) {
  engine::EventSystem& events = GetEngine().GetEvents();
  std::vector<engine::Widget*> hits = events.RaycastAll(screenPx);
  if (!hits.empty()) return DriveName(hits.front()->GetObject());
  if (engine::Object* picked = events.PickObject(screenPx)) return DriveName(*picked);
  return nullptr;
}

json Driver::TapAt(engine::Vec2 canvasPoint) {
  engine::Vec2 px = GetEngine().GetCanvas().CanvasToScreen(canvasPoint);
  json hit = HitAt(px);
  GetEngine().GetInput().PointerDown(px);
  GetEngine().GetInput().PointerUp(px);
  Step(FRAME);
  return {{"ok", true}, {"hit", hit}};
}

json Driver::Tap(const CommandLine& cmd) {
  engine::Vec2 p;
  if (!ParseFloat(cmd.args[0], p.x) || !ParseFloat(cmd.args[1], p.y))
    throw DriveError("tap needs X and Y as canvas units (0..720, 0..1280), not " +
                     Quoted(cmd.args[0] + " " + cmd.args[1]));
  return TapAt(p);
}

// The centre of a UI object's rect, or of a figure's pick volume as the camera sees it.
engine::Vec2 Driver::PressPoint(engine::Object& object, const std::string& name) {
  if (auto* widget = object.GetComponent<engine::Widget>()) return widget->CanvasRect().Center();
  auto* box = object.GetComponent<engine::BoxCollider>();
  if (!box)
    throw DriveError(Quoted(name) + " is neither a UI object nor a figure with a pick volume");
  engine::Camera* camera = object.GetScene().MainCamera();
  if (!camera) throw DriveError("no active camera to see " + Quoted(name) + " through");
  engine::Vec3 world = object.GetTransform().LocalToWorld().TransformPoint(box->center);
  engine::Vec3 canvas = camera->WorldToCanvas(world);
  if (canvas.z <= camera->nearPlane) throw DriveError(Quoted(name) + " is behind the camera");
  return {canvas.x, canvas.y};
}

json Driver::Press(const CommandLine& cmd) {
  return TapAt(PressPoint(Named(cmd.args[0]), cmd.args[0]));
}

engine::HoldButton& Driver::HoldButtonNamed(const std::string& name) {
  engine::Object& object = Named(name);
  auto* hold = object.GetComponent<engine::HoldButton>();
  if (!hold)
    throw DriveError(Quoted(name) + " is not a hold button (press NAME taps other objects)");
  if (!object.GetComponent<engine::Widget>())
    throw DriveError("hold button " + Quoted(name) + " has no widget to press on");
  return *hold;
}

static engine::Vec2 CentreOnScreen(engine::Engine& engine, const engine::HoldButton& hold) {
  const auto* widget = hold.GetObject().GetComponent<engine::Widget>();
  return engine.GetCanvas().CanvasToScreen(widget->CanvasRect().Center());
}

// Each `down` is a pointer of its own (a finger), so holds on two buttons overlap as they do on
// a phone; `up` lifts the finger that holds the named button.
json Driver::Down(const CommandLine& cmd) {
  engine::Vec2 px = CentreOnScreen(GetEngine(), HoldButtonNamed(cmd.args[0]));
  json hit = HitAt(px);
  GetEngine().GetInput().PointerDown(px, nextFinger_++);
  Step(FRAME);
  return {{"ok", true}, {"hit", hit}};
}

json Driver::Up(const CommandLine& cmd) {
  engine::HoldButton& hold = HoldButtonNamed(cmd.args[0]);
  std::optional<engine::PointerId> finger = GetEngine().GetEvents().PointerHolding(hold);
  if (!finger)
    throw DriveError(Quoted(cmd.args[0]) + " is not held; hold it first with down " + cmd.args[0]);
  GetEngine().GetInput().PointerUp(CentreOnScreen(GetEngine(), hold), *finger);
  Step(FRAME);
  return {{"ok", true}};
}

namespace {

engine::Vec2 CanvasPoint(const std::string& x, const std::string& y, const char* command) {
  engine::Vec2 p;
  if (!ParseFloat(x, p.x) || !ParseFloat(y, p.y))
    throw DriveError(std::string(command) + " needs canvas points (0..720, 0..1280), not " +
                     Quoted(x + " " + y));
  return p;
}

}  // namespace

// As a real keyboard: the key goes down and comes up within the next frame.
json Driver::Key(const CommandLine& cmd) {
  std::optional<engine::Key> key = scenes::KeyOfDriveName(cmd.args[0]);
  if (!key)
    throw DriveError("unknown key " + Quoted(cmd.args[0]) + "; keys: " + scenes::DriveKeyNames());
  GetEngine().GetInput().KeyDown(*key);
  GetEngine().GetInput().KeyUp(*key);
  Step(FRAME);
  return {{"ok", true}};
}

// Every key the program answers and what it does where, from the one key table.
json Driver::Keys(const CommandLine&) { return {{"ok", true}, {"keys", app::KeyTableJson()}}; }

// The item that has the keyboard's focus, by its drive name, whether the ring shows or not.
json Driver::Focused(const CommandLine&) {
  const engine::Object* focused = GetEngine().GetFocus().Focused();
  return {{"ok", true}, {"focus", focused ? json(DriveName(*focused)) : json(nullptr)}};
}

json Driver::Wheel(const CommandLine& cmd) {
  float steps = 0;
  if (!ParseFloat(cmd.args[0], steps))
    throw DriveError("wheel needs a step count DY, not " + Quoted(cmd.args[0]));
  if (cmd.args.size() == 2) throw DriveError("wheel takes DY alone or DY X Y");
  engine::Vec2 at = cmd.args.size() == 3
                        ? CanvasPoint(cmd.args[1], cmd.args[2], "wheel")
                        : engine::Vec2{engine::Canvas::WIDTH / 2, engine::Canvas::HEIGHT / 2};
  GetEngine().GetInput().Wheel(steps, GetEngine().GetCanvas().CanvasToScreen(at));
  Step(FRAME);
  return {{"ok", true}};
}

// One pointer goes down, moves in N even steps (a frame each) and comes up at the end point.
json Driver::Drag(const CommandLine& cmd) {
  engine::Vec2 from = CanvasPoint(cmd.args[0], cmd.args[1], "drag");
  engine::Vec2 to = CanvasPoint(cmd.args[2], cmd.args[3], "drag");
  int steps = 10;
  if (cmd.args.size() == 5 && (!ParseInt(cmd.args[4], steps) || steps < 1 || steps > 1000))
    throw DriveError("drag needs a step count N from 1 to 1000, not " + Quoted(cmd.args[4]));
  engine::Canvas& canvas = GetEngine().GetCanvas();
  engine::Input& input = GetEngine().GetInput();
  json hit = HitAt(canvas.CanvasToScreen(from));
  input.PointerDown(canvas.CanvasToScreen(from));
  Step(FRAME);
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    engine::Vec2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    input.PointerMoved(canvas.CanvasToScreen(at));
    Step(FRAME);
  }
  input.PointerUp(canvas.CanvasToScreen(to));
  Step(FRAME);
  return {{"ok", true}, {"hit", hit}};
}

// The mouse moved to a canvas point with no button down, as a hand rests it over a button: the
// button under it shows the hover. A move that changes no button's look draws no frame.
json Driver::Hover(const CommandLine& cmd) {
  engine::Vec2 px =
      GetEngine().GetCanvas().CanvasToScreen(CanvasPoint(cmd.args[0], cmd.args[1], "hover"));
  json hit = HitAt(px);
  GetEngine().GetInput().PointerMoved(px, engine::MOUSE_POINTER);
  Step(FRAME);
  return {{"ok", true}, {"hit", hit}};
}

json Driver::Type(const CommandLine& cmd) {
  auto* input = Named(cmd.args[0]).GetComponent<engine::TextInput>();
  if (!input) throw DriveError(Quoted(cmd.args[0]) + " is not a text input");
  input->SetText(cmd.RestFrom(1));
  return {{"ok", true}, {"text", input->GetText()}};
}

}  // namespace headless
