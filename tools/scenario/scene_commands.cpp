// What is on the screen: nodes by name, texts, screens and modals.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "commands.h"
#include "engine/camera/collider.h"
#include "engine/core/content.h"
#include "engine/core/words.h"
#include "engine/navigation/containers.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_behaviour.h"
#include "engine/scene/templates.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/ui_manager.h"

namespace Hearth::Scenario {
namespace {

using namespace Engine;
using Reason = std::optional<std::string>;

// The centre first, then towards the sides and corners, as fractions of a box.
constexpr float TouchFractions[] = {0.5f, 0.2f, 0.8f};

bool IsShown(const Node& node) {
  const Rect* rect = node.Get<Rect>();
  return node.IsActive() && (!rect || rect->Alpha() > 0);
}

// `visit` returns whether to go on into the node's children.
void ForEachShown(const Node& parent, const std::function<bool(Node&)>& visit) {
  for (Node* child : parent.Children()) {
    if (IsShown(*child) && visit(*child)) ForEachShown(*child, visit);
  }
}

std::optional<std::string> TextOf(const Node& node) {
  if (const auto* label = node.Get<Label>()) return label->Style().IsRich ? StripMarkup(label->Text()) : label->Text();
  if (const auto* text = node.Get<TextRenderer>()) return StripMarkup(text->Text);
  return std::nullopt;
}

// The views name some nodes after the id of what they show, so "item_berry-compote" stands for "item_31003026". What
// follows the prefix stays as written when it is a number, or a single word that names nothing of that kind (as in
// "quest_frame"); a name with a hyphen must name something, so that a misspelt one fails rather than finds nothing.
std::string WithId(const std::string& name) {
  static constexpr std::pair<std::string_view, Named> Prefixes[] = {{"item_", Named::Item},
                                                                    {"quest_", Named::Quest},
                                                                    {"building_", Named::Building},
                                                                    {"decoration_", Named::Building},
                                                                    {"stored_", Named::Building}};
  for (const auto& [prefix, kind] : Prefixes) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view written = std::string_view(name).substr(prefix.size());
    if (written.empty() || ParseNumber<int64_t>(written)) return name;
    try {
      return fmt::format("{}{}", prefix, FindNamed(kind, written));
    } catch (const Failure&) {
      if (written.find('-') != std::string_view::npos) throw;
      return name;
    }
  }
  return name;
}

// In tree order. Each step of the path searches at any depth, and "cell[2]" is the third shown "cell".
std::vector<Node*> FindShown(const std::string& path) {
  std::vector<Node*> found{&Scene::Root()};
  for (const std::string& step : SplitWords(path, "/")) {
    const std::string written = step.substr(0, step.find('[')), name = WithId(written);
    for (const Node* parent : std::exchange(found, {})) {
      ForEachShown(*parent, [&](Node& node) {
        if (node.Name == name) found.push_back(&node);
        return true;
      });
    }
    if (written == step) continue;
    const auto index = ParseNumber<size_t>(step.substr(written.size() + 1, step.size() - written.size() - 2));
    found = index && *index < found.size() ? std::vector{found[*index]} : std::vector<Node*>();
  }
  return found;
}

std::vector<Node*> FindText(const std::string& part) {
  std::vector<Node*> found;
  ForEachShown(Scene::Root(), [&](Node& node) {
    const auto text = TextOf(node);
    if (text && text->find(part) != text->npos) found.push_back(&node);
    return true;
  });
  return found;
}

// What a touch at `point` would land on instead of `node`. A button's label is reached through the button.
Reason Obstruction(const Node& node, Vec2 point) {
  if (!Screen::Area().Contains(point)) return "is off the screen";
  if (EventSystem::Current().IsLocked()) return "takes no touch during a transition";
  const Node* hit = EventSystem::Current().HitTest(point);
  // A bubble on the island is picked by a collider.
  if (const auto* collider = node.GetInParents<Collider>(); collider && !hit) {
    return collider->Contains(ViewCamera::Main().ScreenToWorld(point)) ? std::nullopt : Reason("takes no touch");
  }
  if (!hit) return node.Get<Rect>() ? Reason("takes no touch") : std::nullopt;
  return hit->IsWithin(node) || node.IsWithin(*hit) ? std::nullopt : Reason("is covered by " + hit->Path());
}

Vec2 TouchPoint(const std::vector<Node*>& nodes, const std::string& name) {
  Reason reason;
  for (const Node* node : nodes) {
    const Rect* rect = node->Get<Rect>();
    const Bounds box =
        rect ? rect->ScreenBounds() : Bounds::Around(ViewCamera::Main().WorldToScreen(node->Position()), Vec2(0));
    for (const float y : TouchFractions) {
      for (const float x : TouchFractions) {
        const Reason obstruction = Obstruction(*node, box.At({x, y}));
        if (!obstruction) return box.At({x, y});
        if (!reason) reason = obstruction;
      }
    }
  }
  throw Failure(fmt::format("\"{}\" {}", name, reason.value_or("is not shown")));
}

// Empty when no modal is open; nothing during a transition. It is asked after every frame of a wait, so it looks only
// at the interface's two stacks of modals rather than through the whole scene.
std::optional<std::string> TopModalKey() {
  std::string key;
  const auto* ui = SingleBehaviour::Find<Game::Scripts::UiManager>();
  if (!ui) return key;
  for (const ModalContainer* container : {&ui->Modals(), &ui->AboveModals()}) {
    if (container->IsInTransition()) return std::nullopt;
    if (container->Top()) key = container->Top()->Key;
  }
  return key;
}

Check TopModalIs(std::string wanted) {
  return [wanted]() -> Reason {
    const auto key = TopModalKey();
    if (key == wanted) return std::nullopt;
    return !key ? "a modal is entering or leaving" : key->empty() ? "no modal is open" : "the top modal is " + *key;
  };
}

Check ScreenIs(std::string wanted) {
  return [wanted]() -> Reason {
    const auto* screens = Scene::Find<ScreenContainer>();
    if (!screens || !screens->Current()) return "no screen is shown";
    return screens->Current()->Key == wanted ? std::nullopt : Reason("the screen is " + screens->Current()->Key);
  };
}

Check IsFound(std::vector<Node*> (*find)(const std::string&), std::string name) {
  return [find, name] { return find(name).empty() ? Reason(fmt::format("\"{}\" is not shown", name)) : std::nullopt; };
}

TemplateArguments ReadArguments(Words& words) {
  TemplateArguments arguments;
  for (const std::string& word : words.Rest()) {
    const size_t equals = word.find('=');
    if (equals == word.npos) throw Failure(fmt::format("\"{}\" is not name=value", word));
    arguments[word.substr(0, equals)] = word.substr(equals + 1);
  }
  return arguments;
}

Arguments ReadModalArguments(Words& words) {
  Arguments arguments;
  for (const std::string& word : words.Rest()) {
    if (const auto number = ParseNumber<int64_t>(word)) {
      arguments.Add(*number);
    } else if (word == "true" || word == "false") {
      arguments.Add(word == "true");
    } else if (word.starts_with('[') && word.ends_with(']')) {
      arguments.Add(SplitWords(std::string_view(word).substr(1, word.size() - 2)));
    } else {
      arguments.Add(word);
    }
  }
  return arguments;
}

void Describe(const Node& parent, int depth, std::string& tree) {
  ForEachShown(parent, [&](Node& node) {
    const auto text = TextOf(node);
    const bool isListed = !node.Name.empty() || text;
    if (isListed)
      tree += fmt::format("{:{}}{}{}\n", "", 2 * depth, node.Name.empty() ? "-" : node.Name,
                          text ? " \"" + *text + "\"" : "");
    Describe(node, depth + isListed, tree);
    return false;
  });
}

// What a player must be able to see and touch whole: buttons, texts, and the marks that sit on a button's corner.
bool IsPiece(const Node& node) {
  static constexpr std::string_view Marks[] = {"alert", "dot", "badge"};
  if (node.Get<Button>()) return true;
  if (const auto text = TextOf(node)) return !text->empty();
  return std::ranges::find(Marks, node.Name) != std::end(Marks);
}

// Its box on the screen as far as the clipping of a list lets it show; empty once it is scrolled out of sight.
Bounds VisibleBox(Node& node) {
  const Rect& rect = *node.Get<Rect>();
  Bounds box = rect.ScreenBounds();
  // A text takes up only the part of its box that its letters fill.
  if (auto* label = node.Get<Label>()) {
    const Bounds local = rect.LocalBounds();
    const Bounds placed = label->Layout().Placed(local);
    const Vec2 scale = local.IsEmpty() ? Vec2(1) : box.Size() / local.Size();
    box = {box.Min + (placed.Min - local.Min) * scale, box.Min + (placed.Max - local.Min) * scale};
  }
  // A raised node, itself or an ancestor, is free of the clips above it.
  for (const Node* at = &node; at; at = at->Parent()) {
    const Rect* rect = at->Get<Rect>();
    if (rect && rect->Raise) break;
    if (rect && rect->Clips && at != &node) box = box.Intersection(rect->ScreenBounds());
  }
  return box;
}

// Every piece under the nodes lies within the safe area, none covers another that is not its own part, and none lies
// under a picture of another of the nodes, as a modal's frame over the counters that it leaves shown.
Check Fits(std::vector<std::string> paths) {
  return [paths]() -> Reason {
    // Half a unit of rounding, and the few units by which a rounded border may touch its neighbour.
    constexpr float Tolerance = 0.5f;
    constexpr float Touching = 4;
    struct Found {
      Node* Item;
      Bounds Box;
      size_t Root;
    };
    std::vector<Found> pieces, pictures;
    for (size_t index = 0; index < paths.size(); ++index) {
      const auto roots = FindShown(paths[index]);
      if (roots.empty()) return fmt::format("\"{}\" is not shown", paths[index]);
      // A node that is itself a piece, such as one text, is checked as well as what lies under it.
      const auto collect = [&](Node& node) {
        if (!node.Get<Rect>()) return true;
        const bool isPiece = IsPiece(node), isPicture = paths.size() > 1 && node.Get<Image>();
        if (!isPiece && !isPicture) return true;
        if (const Bounds box = VisibleBox(node); !box.IsEmpty()) {
          (isPiece ? pieces : pictures).push_back({&node, box, index});
        }
        return true;
      };
      for (Node* root : roots) {
        // A node that is itself a picture, as a toast's plate, covers what lies beneath it like those under it.
        if (IsPiece(*root) || (paths.size() > 1 && root->Get<Image>())) collect(*root);
        ForEachShown(*root, collect);
      }
    }
    // Where each node of a canvas is drawn, so that a picture drawn beneath a piece does not count as covering it.
    std::unordered_map<const Node*, std::pair<const Canvas*, size_t>> drawn;
    std::unordered_set<const Canvas*> ordered;
    const auto drawnAt = [&](const Node& node) -> std::optional<std::pair<const Canvas*, size_t>> {
      for (const Node* at = &node; at; at = at->Parent()) {
        Canvas* canvas = at->Get<Canvas>();
        if (!canvas) continue;
        if (ordered.insert(canvas).second) {
          const auto order = canvas->DrawOrder();
          for (size_t index = 0; index < order.size(); ++index) drawn[order[index]] = {canvas, index};
        }
        break;
      }
      if (const auto found = drawn.find(&node); found != drawn.end()) return found->second;
      return std::nullopt;
    };
    const auto isDrawnBeneath = [&](const Node& picture, const Node& piece) {
      const auto a = drawnAt(picture), b = drawnAt(piece);
      return a && b && a->first == b->first && a->second < b->second;
    };
    const Bounds safe = Screen::SafeArea();
    for (const auto& [node, box, root] : pieces) {
      if (box.Min.x < safe.Min.x - Tolerance || box.Min.y < safe.Min.y - Tolerance ||
          box.Max.x > safe.Max.x + Tolerance || box.Max.y > safe.Max.y + Tolerance)
        return fmt::format("{} runs out of the safe area", node->Path());
    }
    const auto overlaps = [&](const Bounds& a, const Bounds& b) {
      const Vec2 shared = a.Intersection(b).Size();
      return shared.x > Touching && shared.y > Touching;
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
      for (size_t j = i + 1; j < pieces.size(); ++j) {
        const Found &a = pieces[i], &b = pieces[j];
        if (a.Item->IsWithin(*b.Item) || b.Item->IsWithin(*a.Item)) continue;
        if (overlaps(a.Box, b.Box)) return fmt::format("{} covers {}", b.Item->Path(), a.Item->Path());
      }
      for (const Found& picture : pictures) {
        if (picture.Root != pieces[i].Root && overlaps(pieces[i].Box, picture.Box) &&
            !isDrawnBeneath(*picture.Item, *pieces[i].Item))
          return fmt::format("{} covers {}", picture.Item->Path(), pieces[i].Item->Path());
      }
    }
    return std::nullopt;
  };
}

// The two nodes' boxes on the screen come within so many units of each other, as a hint or a panel stays by the thing
// that it is about in a window of any shape.
Check IsNear(std::string first, std::string second, float most) {
  return [first, second, most]() -> Reason {
    Bounds boxes[2];
    for (int index = 0; index < 2; ++index) {
      const std::string& path = index ? second : first;
      const auto found = FindShown(path);
      if (found.empty() || !found.front()->Get<Rect>()) return fmt::format("\"{}\" is not shown", path);
      boxes[index] = found.front()->Get<Rect>()->ScreenBounds();
    }
    const Vec2 gap = glm::max(glm::max(boxes[0].Min - boxes[1].Max, boxes[1].Min - boxes[0].Max), Vec2(0));
    const float distance = glm::length(gap);
    if (distance <= most) return std::nullopt;
    return fmt::format("\"{}\" is {:.0f} units from \"{}\"", first, distance, second);
  };
}

// No picture under the one overlaps a picture under the other, as a hint's hand leaves the icon that it points at
// in sight.
Check IsApart(std::string first, std::string second) {
  return [first, second]() -> Reason {
    std::vector<std::pair<Node*, Bounds>> pictures[2];
    for (int index = 0; index < 2; ++index) {
      const std::string& path = index ? second : first;
      const auto found = FindShown(path);
      if (found.empty()) return fmt::format("\"{}\" is not shown", path);
      const auto collect = [&](Node& node) {
        if (node.Get<Image>() && node.Get<Rect>()) pictures[index].emplace_back(&node, VisibleBox(node));
        return true;
      };
      for (Node* root : found) {
        collect(*root);
        ForEachShown(*root, collect);
      }
    }
    for (const auto& [a, boxA] : pictures[0]) {
      for (const auto& [b, boxB] : pictures[1]) {
        if (!boxA.Intersection(boxB).IsEmpty()) return fmt::format("{} overlaps {}", b->Path(), a->Path());
      }
    }
    return std::nullopt;
  };
}

// Every letter of the texts under the node is drawn at least so many screen units high, as a price that a phone's
// screen must show readably.
Check IsLegible(std::string path, float least) {
  return [path, least]() -> Reason {
    const auto found = FindShown(path);
    if (found.empty()) return fmt::format("\"{}\" is not shown", path);
    Reason smallest;
    float smallestSize = least;
    const auto check = [&](Node& node) {
      auto* label = node.Get<Label>();
      const Rect* rect = node.Get<Rect>();
      if (!label || !rect || rect->LocalBounds().IsEmpty()) return true;
      const float scale = rect->ScreenBounds().Size().y / rect->LocalBounds().Size().y;
      for (const auto& line : label->Layout().Lines()) {
        for (const auto& glyph : line.Glyphs) {
          if (glyph.Size * scale >= smallestSize) continue;
          smallestSize = glyph.Size * scale;
          smallest = fmt::format("{} \"{}\" is drawn {:.0f} units high", node.Path(), line.Text, smallestSize);
        }
      }
      return true;
    };
    for (Node* root : found) {
      check(*root);
      ForEachShown(*root, check);
    }
    return smallest;
  };
}

// The first node of that path is drawn in grey, as a button that says it can do nothing now: it, or a node above it in
// its canvas, is grey.
Check IsGrey(std::string path) {
  return [path]() -> Reason {
    const auto found = FindShown(path);
    if (found.empty()) return fmt::format("\"{}\" is not shown", path);
    for (const Node* node = found.front(); node; node = node->Parent()) {
      if (const Rect* rect = node->Get<Rect>(); rect && rect->IsGrey) return std::nullopt;
      if (node->Get<Canvas>()) break;
    }
    return "it is in colour";
  };
}

// Each node of that path that a list shows at all, it shows whole, as the cards of a list that has just opened.
Check IsWhole(std::string path) {
  return [path]() -> Reason {
    constexpr float Tolerance = 0.5f;
    const auto found = FindShown(path);
    if (found.empty()) return fmt::format("\"{}\" is not shown", path);
    for (Node* node : found) {
      const Rect* rect = node->Get<Rect>();
      if (!rect) continue;
      const Vec2 whole = rect->ScreenBounds().Size(), seen = VisibleBox(*node).Size();
      if (seen.x > 0 && seen.y > 0 && (seen.x < whole.x - Tolerance || seen.y < whole.y - Tolerance))
        return fmt::format("{} shows {:.0f} by {:.0f} of its {:.0f} by {:.0f} units", node->Path(), seen.x, seen.y,
                           whole.x, whole.y);
    }
    return std::nullopt;
  };
}

// Every text under the node that is shown is drawn at that share of its font size or more: a text that overflows its
// box shrinks, and a caption that another language must shrink to a whisper beside its neighbours has too little room.
Check IsUnshrunk(std::string path, float share) {
  return [path, share]() -> Reason {
    const auto found = FindShown(path);
    if (found.empty()) return fmt::format("\"{}\" is not shown", path);
    Reason reason;
    const auto check = [&](Node& node) {
      if (reason) return false;
      auto* label = node.Get<Label>();
      if (!label || label->Text().empty()) return true;
      const float size = label->Style().Size, drawn = label->Layout().FontSize();
      if (drawn < size * share)
        reason = fmt::format("{} is drawn at {:.0f} of its {:.0f} units", node.Path(), drawn, size);
      return !reason;
    };
    for (Node* root : found) {
      check(*root);
      ForEachShown(*root, check);
    }
    return reason;
  };
}

}  // namespace

Vec2 TouchPointOf(const std::string& path) { return TouchPoint(FindShown(path), path); }

std::string DescribeTree(const Node& root) {
  std::string tree;
  Describe(root, 0, tree);
  return tree;
}

void AddSceneCommands(Runner& runner) {
  runner.Places["text"] = [](Words& words) {
    const std::string text = words.Next("a text");
    return TouchPoint(FindText(text), text);
  };

  auto& conditions = runner.Conditions;
  conditions["node"] = [](Words& words) { return IsFound(FindShown, words.Next("a node's name")); };
  conditions["text"] = [](Words& words) { return IsFound(FindText, words.Next("a text")); };
  conditions["screen"] = [](Words& words) { return ScreenIs(words.Next("a screen's key")); };
  conditions["modal"] = [](Words& words) { return TopModalIs(words.Next("a modal's key")); };
  conditions["no-modal"] = [](Words&) { return TopModalIs(""); };
  conditions["fits"] = [](Words& words) {
    std::vector<std::string> paths{words.Next("a node's name")};
    for (std::string& path : words.Rest()) paths.push_back(std::move(path));
    return Fits(std::move(paths));
  };
  conditions["apart"] = [](Words& words) {
    std::string first = words.Next("a node's name"), second = words.Next("another node's name");
    return IsApart(std::move(first), std::move(second));
  };
  conditions["legible"] = [](Words& words) {
    std::string path = words.Next("a node's name");
    return IsLegible(std::move(path), words.Number());
  };
  conditions["whole"] = [](Words& words) { return IsWhole(words.Next("a node's name")); };
  conditions["grey"] = [](Words& words) { return IsGrey(words.Next("a node's name")); };
  conditions["unshrunk"] = [](Words& words) {
    std::string path = words.Next("a node's name");
    return IsUnshrunk(std::move(path), words.Number());
  };
  conditions["near"] = [](Words& words) {
    std::string first = words.Next("a node's name"), second = words.Next("another node's name");
    return IsNear(std::move(first), std::move(second), words.Number());
  };

  auto& commands = runner.Commands;
  commands["tree"] = [](Words& words) {
    const auto roots = FindShown(words.AtEnd() ? "" : words.Next("a node's name"));
    if (roots.empty()) throw Failure("no such node is shown");
    for (const Node* root : roots) fmt::print("{}", DescribeTree(*root));
  };
  commands["templates"] = [&](Words& words) {
    const auto path = runner.Locate(words.Next("a file"));
    Templates::AddSource(path, ReadFile(path));
  };
  commands["add"] = [&](Words& words) {
    const std::string address = words.Next("a template's address");
    Templates::Instantiate(address, Scene::Root(), ReadArguments(words));
    runner.Step();
  };
  commands["open"] = [&](Words& words) {
    const std::string key = words.Next("a modal's key");
    Game::Scripts::UiManager::Instance().Modals().Push(key, ReadModalArguments(words)).Forget();
    runner.Until(TopModalIs(key));
  };
}

}  // namespace Hearth::Scenario
