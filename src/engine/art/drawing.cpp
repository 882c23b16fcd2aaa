/*
 * Flattens a picture's symbol into SVG text that refers to no other file. Composer walks the
 * nodes, puts the target's content in place of each use element and values in place of variables,
 * and collects shapes and gradient copies in two buffers, which FinishDocument empties into a
 * document. A Scope travels down the walk and is copied at each use, so what a use sets ends with
 * it. A symbol with a clip goes through the same path a second time for the clip's document.
 */
#include "engine/art/drawing.h"

#include <map>

#include "engine/art/sheet_file.h"
#include "engine/log.h"

namespace zomilo {
namespace {

// Ends the walk when a symbol reaches itself through its uses.
constexpr int kMaxUseDepth = 24;
// The largest texture that every graphics card takes.
constexpr float kMaxPixels = 4096;

struct Variable {
    std::string value;
    // An id in the value belongs to the sheet that set it.
    const SheetFile* sheet;
};

// The sheet is where a plain "#id" is looked up. The depth counts the references followed on the
// way down to here, not all those in the drawing.
struct Scope {
    const SheetFile* sheet;
    std::map<std::string, Variable, std::less<>> variables;
    int depth = 0;
};

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// The NAME of a text that is exactly "<opening>NAME)".
std::optional<std::string_view> Argument(std::string_view text, std::string_view opening) {
    // The first bracket must be the last character: with the opening "url(#", "url(#a)" gives "a",
    // but "url(#a) red" gives nothing.
    if (!text.starts_with(opening) || text.find(')') != text.size() - 1) return std::nullopt;
    return text.substr(opening.size(), text.size() - opening.size() - 1);
}

class Composer {
  public:
    Composer(const Picture& picture, float pixelsPerUnit) : picture_(picture), scope_{&SheetFile::Open(picture.sheet)} {
        const Vec2 exact = picture.bounds.Size() * pixelsPerUnit * picture.detail;
        // The 0.01 keeps a rounding error from adding a pixel: 200.004 becomes 200, not 201. Each
        // axis is clamped by itself, and FinishDocument scales each by itself to match.
        pixels_ = glm::clamp(glm::ceil(exact - 0.01f), 1.0f, kMaxPixels);
        Wear(scope_, picture.skin.empty() ? kDefaultSkin : picture.skin);
        // Set after the skin, so that these values win over it.
        for (const auto& [name, value] : picture.variables) scope_.variables[name] = {value, scope_.sheet};
    }

    Drawing Compose() {
        const pugi::xml_node symbol = scope_.sheet->Symbol(picture_.symbol);
        // The symbol must have a valid viewBox; Sheet makes a picture only after checking that.
        const Rect box = *ViewBox(symbol);
        Drawing drawing;
        WriteContent(symbol, scope_);
        drawing.svg = FinishDocument(box);
        if (const pugi::xml_attribute clip = symbol.attribute("clip")) {
            // A copy, so that following the clip leaves the picture's own scope as it was. The
            // clip is written with the symbol's box and size, so the two documents line up.
            Scope inner = scope_;
            WriteContent(Enter(inner, clip.value()), inner);
            drawing.clip = FinishDocument(box);
        }
        return drawing;
    }

  private:
    void Complain(const std::string& fault) const {
        LogError("{}.svg: symbol \"{}\": {}", picture_.sheet, picture_.symbol, fault);
    }

    std::string FinishDocument(const Rect& box) {
        // A box 32 wide on 200 pixels is scaled by 6.25, after its corner has been moved to the
        // origin. Taking the buffers' text leaves them empty for the next document.
        const Vec2 scale = pixels_ / box.Size();
        return fmt::format(
            R"svg(<svg width="{}" height="{}"><defs>{}</defs><g transform="scale({:f} {:f}) translate({:f} {:f})">{}</g></svg>)svg",
            int(pixels_.x), int(pixels_.y), std::exchange(gradients_, {}), scale.x, scale.y, -box.min.x, -box.min.y,
            std::exchange(shapes_, {}));
    }

    // Without replace only the gaps are filled and values already in the scope stay. A skin that
    // was not found has no attributes and changes nothing.
    static void Apply(Scope& scope, pugi::xml_node skin, bool replace) {
        for (const pugi::xml_attribute attribute : skin.attributes()) {
            if (replace || !scope.variables.contains(attribute.name())) {
                scope.variables[attribute.name()] = {attribute.value(), scope.sheet};
            }
        }
    }

    void Wear(Scope& scope, std::string_view skin) const {
        if (skin != kDefaultSkin && !scope.sheet->Skin(skin)) {
            Complain(fmt::format("{}.svg has no skin \"{}\"", scope.sheet->Name(), skin));
        }
        // The default goes first, so a skin needs to list only what differs from it. An unknown
        // skin is logged and leaves the default look.
        Apply(scope, scope.sheet->Skin(kDefaultSkin), true);
        Apply(scope, scope.sheet->Skin(skin), true);
    }

    // Replaces each variable in one pass; what is put in is not searched again. With a = "x",
    // "url(#var(--a))" becomes "url(#x)". One unknown variable turns the whole text into "none".
    Variable Resolve(std::string_view text, const Scope& scope) const {
        constexpr std::string_view kOpening = "var(--";
        Variable result{{}, scope.sheet};
        for (size_t start; (start = text.find(kOpening)) != std::string_view::npos;) {
            const size_t end = text.find(')', start);
            const std::string_view name = text.substr(start + kOpening.size(), end - start - kOpening.size());
            const auto variable = scope.variables.find(name);
            if (end == std::string_view::npos || variable == scope.variables.end()) {
                Complain(fmt::format("the variable \"{}\" has no value", name));
                return {"none", scope.sheet};
            }
            result.value.append(text.substr(0, start)).append(variable->second.value);
            // An id in the result is looked up in the sheet of the last variable used, or in the
            // scope's own sheet if there was none.
            result.sheet = variable->second.sheet;
            text.remove_prefix(end + 1);
        }
        result.value += text;
        return result;
    }

    // Follows a reference and moves the scope into the sheet that it leads to.
    pugi::xml_node Enter(Scope& scope, std::string_view reference) const {
        const Variable target = Resolve(reference, scope);
        if (target.value == "none") return {};
        const size_t hash = target.value.find('#');
        // "hats#red" opens the sheet hats, while "#red" stays in the sheet that the reference came
        // from. Without a hash, hash + 1 wraps to 0 and the whole text is the id.
        const bool elsewhere = hash != 0 && hash != std::string::npos;
        scope.sheet = elsewhere ? &SheetFile::Open(target.value.substr(0, hash)) : target.sheet;
        // Variables that only the new sheet knows get its defaults; the caller's values are kept.
        Apply(scope, scope.sheet->Skin(kDefaultSkin), false);

        const pugi::xml_node node = scope.sheet->Element(target.value.substr(hash + 1));
        if (!node) Complain(fmt::format("\"{}\" is missing", target.value));
        if (++scope.depth <= kMaxUseDepth) return node;
        Complain(fmt::format("\"{}\" uses itself", target.value));
        return {};
    }

    // Each use of a gradient gets a copy, because its stops may differ with the variables.
    std::string CopyGradient(std::string_view id, const SheetFile& sheet, const Scope& scope) {
        const pugi::xml_node gradient = sheet.Element(id);
        if (!gradient) {
            Complain(fmt::format("the gradient \"{}\" is missing", id));
            return "none";
        }
        const int number = ++gradientCount_;
        // Built apart and appended whole, so that a gradient copied while these attributes are
        // resolved does not land inside this one.
        std::string copy = fmt::format(R"(<{} id="g{}"{}>)", gradient.name(), number, Attributes(gradient, scope));
        for (const pugi::xml_node stop : gradient.children("stop")) copy += "<stop" + Attributes(stop, scope) + "/>";
        gradients_ += fmt::format("{}</{}>", copy, gradient.name());
        return fmt::format("url(#g{})", number);
    }

    // Ids are dropped because the same element may be written many times. A value that is just a
    // gradient reference is pointed at a fresh copy, taken from the sheet where the value was set.
    std::string Attributes(pugi::xml_node node, const Scope& scope,
                           std::initializer_list<std::string_view> skipped = {"id"}) {
        std::string text;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (std::ranges::count(skipped, std::string_view(attribute.name())) > 0) continue;
            auto [value, sheet] = Resolve(attribute.value(), scope);
            if (const auto gradient = Argument(value, "url(#")) value = CopyGradient(*gradient, *sheet, scope);
            text += fmt::format(R"( {}="{}")", attribute.name(), value);
        }
        return text;
    }

    // A style of the form "--name: value; --name: value".
    void Declare(Scope& inner, std::string_view style, const Scope& outer) const {
        while (!style.empty()) {
            const std::string_view declaration = Trim(style.substr(0, style.find(';')));
            // Without a further semicolon this removes all that is left, which ends the loop.
            style.remove_prefix(std::min(style.find(';'), style.size() - 1) + 1);
            const size_t colon = declaration.find(':');
            if (!declaration.starts_with("--") || colon == std::string_view::npos) continue;
            // Resolved in the outer scope, so "--a: var(--a)" hands on the caller's value and
            // declarations do not see each other.
            inner.variables[std::string(Trim(declaration.substr(2, colon - 2)))] =
                Resolve(Trim(declaration.substr(colon + 1)), outer);
        }
    }

    void WriteUse(pugi::xml_node use, const Scope& scope) {
        Scope inner = scope;
        const pugi::xml_node target = Enter(inner, use.attribute("href").value());
        if (!target) return;
        // The order gives the precedence: Enter has only filled gaps, the skin replaces, and the
        // style replaces last.
        if (const pugi::xml_attribute skin = use.attribute("skin")) Wear(inner, Resolve(skin.value(), scope).value);
        Declare(inner, use.attribute("style").value(), scope);

        const auto coordinate = [&](const char* axis) { return Resolve(use.attribute(axis).as_string("0"), scope); };
        // The use's own attributes belong to the caller's scope. The shift by x and y sits in an
        // inner group, so a transform on the use applies to the shifted content.
        shapes_ += fmt::format(R"svg(<g{}><g transform="translate({} {})">)svg",
                               Attributes(use, scope, {"id", "href", "x", "y", "skin", "style"}), coordinate("x").value,
                               coordinate("y").value);
        WriteContent(target, inner);
        shapes_ += "</g></g>";
    }

    void WriteElement(pugi::xml_node node, const Scope& scope) {
        const std::string_view name = node.name();
        // Text and comments are dropped too. Gradients reach the document only through
        // CopyGradient, when something refers to them.
        if (node.type() != pugi::node_element || name == "defs" || name.ends_with("Gradient")) return;
        if (name == "use") return WriteUse(node, scope);
        shapes_ += fmt::format("<{}{}>", name, Attributes(node, scope));
        for (const pugi::xml_node child : node.children()) WriteElement(child, scope);
        shapes_ += fmt::format("</{}>", name);
    }

    void WriteContent(pugi::xml_node node, const Scope& scope) {
        // References may lead to any element with an id; only a symbol has to be turned into a
        // group, since it would not be drawn by itself.
        if (node.name() != std::string_view("symbol")) return WriteElement(node, scope);
        shapes_ += fmt::format("<g{}>", Attributes(node, scope, {"id", "viewBox", "clip", "detail"}));
        for (const pugi::xml_node child : node.children()) WriteElement(child, scope);
        shapes_ += "</g>";
    }

    const Picture& picture_;
    Scope scope_;
    Vec2 pixels_{};
    std::string shapes_;
    std::string gradients_;
    // Not reset between the drawing and its clip, so no number is used twice.
    int gradientCount_ = 0;
};

}  // namespace

Drawing ComposeDrawing(const Picture& picture, float pixelsPerUnit) {
    return Composer(picture, pixelsPerUnit).Compose();
}

}  // namespace zomilo
