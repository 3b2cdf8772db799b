#pragma once
// How a JSON value becomes a field of each supported type.
#include <climits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/content/EnumTable.h"
#include "platform/content/LoadContext.h"
#include "platform/content/Numbers.h"
#include "platform/content/SchemaWriter.h"
#include "platform/content/TypeInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ll {

template <class T>
class Fields;
class ObjectTree;

template <class T>
concept Described = requires(Fields<T>& f) { T::Describe(f); };
/// An enumeration declared with LL_ENUM, whose values content may write by name; integers are
/// always accepted.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumEntries(e); };

/// The TypeInfo of a described class, built once from its Describe.
template <Described T>
const TypeInfo& TypeOf();

namespace detail {
std::string Kind(const nlohmann::json& j);  // "a string", "a number", ... for messages
/// The asset of that id and C++ type, or nullptr with an error in ctx.
void* FindAsset(LoadContext& ctx, std::string_view id, std::type_index type, std::string_view typeName);
/// Checks or resolves an "#id" reference; returns the object when instantiating.
GameObject* ResolveObject(LoadContext& ctx, const std::string& text, const std::function<bool(const TypeInfo&)>& has,
                          std::string_view typeName);
std::string Demangle(const std::type_info& type);
/// A number as content authors write it: "0", "0.5", "1e+30".
std::string Number(double value);
}  // namespace detail

template <class T, class Enable = void>
struct Codec;

template <>
struct Codec<bool> {
  static void Read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
    if (j.is_boolean()) out = j.get<bool>();
    else ctx.Error("expected true or false, got " + detail::Kind(j));
  }
  static Schema Write(SchemaWriter&) { return {{"type", "boolean"}}; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
    static_assert(std::numeric_limits<T>::max() <= LLONG_MAX, "content integers are read as long long");
    if (auto v = detail::IntegerIn(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), ctx))
      out = static_cast<T>(*v);
  }
  static Schema Write(SchemaWriter&) {
    return {{"type", "integer"}, {"minimum", std::numeric_limits<T>::min()}, {"maximum", std::numeric_limits<T>::max()}};
  }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
    if (auto v = detail::NumberUpTo(j, std::numeric_limits<T>::max(), ctx)) out = static_cast<T>(*v);
  }
  static Schema Write(SchemaWriter&) {
    const double largest = std::numeric_limits<T>::max();
    return {{"type", "number"}, {"minimum", -largest}, {"maximum", largest}};
  }
};

template <>
struct Codec<std::string> {
  static void Read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
    if (j.is_string()) out = j.get<std::string>();
    else ctx.Error("expected a string, got " + detail::Kind(j));
  }
  static Schema Write(SchemaWriter&) { return {{"type", "string"}}; }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const nlohmann::json& j, E& out, LoadContext& ctx) {
    if (j.is_number_integer()) {
      if (auto v = detail::IntegerIn(j, INT_MIN, INT_MAX, ctx)) out = static_cast<E>(*v);
      return;
    }
    if constexpr (NamedEnum<E>) {
      if (j.is_string()) {
        auto text = j.get<std::string>();
        for (auto& [name, value] : EnumEntries(E{}))
          if (name == text) {
            out = static_cast<E>(value);
            return;
          }
        std::string known;
        for (auto& [name, value] : EnumEntries(E{})) known += (known.empty() ? "" : ", ") + std::string(name);
        return ctx.Error("unknown " + detail::Demangle(typeid(E)) + " \"" + text + "\" (expected one of " + known + ")");
      }
    }
    ctx.Error("expected a " + detail::Demangle(typeid(E)) + " name or number, got " + detail::Kind(j));
  }
  /// Names first, so that an editor offers them; any integer is also a value.
  static Schema Write(SchemaWriter&) {
    Schema number = {{"type", "integer"}, {"minimum", INT_MIN}, {"maximum", INT_MAX}};
    if constexpr (NamedEnum<E>) {
      Schema names = Schema::array();
      for (auto& [name, value] : EnumEntries(E{})) names.push_back(name);
      return {{"anyOf", {{{"enum", names}}, number}}, {"description", "one of the " + detail::Demangle(typeid(E)) + " names"}};
    } else {
      return number;
    }
  }
};

namespace detail {
/// Reads an array of 2..max numbers; missing trailing components keep `out`'s defaults.
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t min, std::size_t max, LoadContext& ctx);
/// The schema of what ReadFloats takes.
Schema FloatsSchema(std::size_t min, std::size_t max);
}  // namespace detail

template <>
struct Codec<Vec2> {
  static void Read(const nlohmann::json& j, Vec2& out, LoadContext& ctx) { detail::ReadFloats(j, &out.x, 2, 2, ctx); }
  static Schema Write(SchemaWriter&) { return detail::FloatsSchema(2, 2); }
};
template <>
struct Codec<Vec3> {
  static void Read(const nlohmann::json& j, Vec3& out, LoadContext& ctx) { detail::ReadFloats(j, &out.x, 2, 3, ctx); }
  static Schema Write(SchemaWriter&) { return detail::FloatsSchema(2, 3); }
};
template <>
struct Codec<Color> {
  static void Read(const nlohmann::json& j, Color& out, LoadContext& ctx) { detail::ReadFloats(j, &out.r, 3, 4, ctx); }
  static Schema Write(SchemaWriter&) { return detail::FloatsSchema(3, 4); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
    if (!j.is_array()) return ctx.Error("expected a list, got " + detail::Kind(j));
    out.assign(j.size(), T{});
    for (std::size_t i = 0; i < j.size(); ++i) {
      PointerStep step(ctx, i);
      Codec<T>::Read(j[i], out[i], ctx);
    }
  }
  static Schema Write(SchemaWriter& w) { return {{"type", "array"}, {"items", Codec<T>::Write(w)}}; }
};

/// A part that may be left out: missing or null is none, anything else is read as the part.
template <class T>
struct Codec<std::optional<T>> {
  static void Read(const nlohmann::json& j, std::optional<T>& out, LoadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    Codec<T>::Read(j, out.emplace(), ctx);
  }
  static Schema Write(SchemaWriter& w) { return {{"anyOf", {Codec<T>::Write(w), {{"type", "null"}}}}}; }
};

/// A nested record (a plain struct with Describe), authored as an object.
template <Described T>
struct Codec<T> {
  static void Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("expected an object, got " + detail::Kind(j));
    ReadFields(TypeOf<T>(), &out, j, ctx);
  }
  static Schema Write(SchemaWriter& w) { return w.Ref(TypeOf<T>()); }
};

/// A reference to an asset (record, template, sprite, ...) by its id; null leaves it unset.
template <class T>
struct Codec<T*> {
  static void Read(const nlohmann::json& j, T*& out, LoadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) return ctx.Error("expected an asset id, got " + detail::Kind(j));
    out = static_cast<T*>(detail::FindAsset(ctx, j.get<std::string>(), typeid(T), detail::Demangle(typeid(T))));
  }
  static Schema Write(SchemaWriter& w) { return w.AssetId(typeid(T)); }
};

/// A reference to an object or component of the same file, as "#id"; null leaves it unset.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
    if (j.is_null()) {
      out.Reset();
      return;
    }
    if (!j.is_string() || j.get_ref<const std::string&>().rfind('#', 0) != 0)
      return ctx.Error("expected an \"#id\" reference, got " + detail::Kind(j));
    auto has = [](const TypeInfo& type) {
      if constexpr (std::is_same_v<T, GameObject>) return true;
      else return type.IsA<T>();
    };
    GameObject* object = detail::ResolveObject(ctx, j.get<std::string>(), has, detail::Demangle(typeid(T)));
    if (!object) return;
    if constexpr (std::is_same_v<T, GameObject>) out = Ref<T>(object);
    else out = Ref<T>(object->GetComponent<T>());
  }
  static Schema Write(SchemaWriter&) {
    if constexpr (std::is_same_v<T, GameObject>) return SchemaWriter::ObjectId("");
    else return SchemaWriter::ObjectId(detail::Demangle(typeid(T)));
  }
};

namespace detail {
/// Reports `tree` (a template) when its root carries no component of the named kind.
void CheckCarrying(const ObjectTree* tree, const std::function<bool(const TypeInfo&)>& isWanted,
                   std::string_view typeName, LoadContext& ctx);
/// Reports `tree` (a template) when any of its objects carries a component of the named kind.
void CheckCarryingNone(const ObjectTree* tree, const std::function<bool(const TypeInfo&)>& isUnwanted,
                       std::string_view typeName, LoadContext& ctx);
}  // namespace detail

/// The rules of one declared field, added after its declaration: `LL_FIELD(f, cost).AtLeast(0);`.
template <class T, class V>
class FieldRules {
 public:
  FieldRules(FieldInfo& field, V T::*member) : field_(field), member_(member) {}

  /// The code relies on it: content that leaves it out or sets it to null is refused.
  FieldRules& Required() {
    field_.required = true;
    return *this;
  }
  FieldRules& Above(double bound) {
    field_.keywords["exclusiveMinimum"] = bound;
    return Bound([bound](double v) { return v > bound; }, "above", bound);
  }
  FieldRules& AtLeast(double bound) {
    field_.keywords["minimum"] = bound;
    return Bound([bound](double v) { return v >= bound; }, "at least", bound);
  }
  FieldRules& AtMost(double bound) {
    field_.keywords["maximum"] = bound;
    return Bound([bound](double v) { return v <= bound; }, "at most", bound);
  }
  /// What the field means, for the schema an editor shows on hovering it.
  FieldRules& About(std::string text) {
    field_.about = std::move(text);
    return *this;
  }
  /// A list with at least one entry.
  FieldRules& NotEmpty() {
    field_.keywords[std::is_same_v<V, std::string> ? "minLength" : "minItems"] = 1;
    AddRule([member = member_](const void* owner) -> FieldInfo::Check {
      bool empty = (static_cast<const T*>(owner)->*member).empty();
      return [empty](LoadContext& ctx) {
        if (empty) ctx.Error("must not be empty");
      };
    });
    return *this;
  }
  /// A list of references with none of them left unset.
  FieldRules& EachSet() {
    field_.eachSet = true;
    AddRule([member = member_](const void* owner) -> FieldInfo::Check {
      std::vector<std::size_t> unset;
      const V& list = static_cast<const T*>(owner)->*member;
      for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i]) unset.push_back(i);
      return [unset](LoadContext& ctx) {
        for (std::size_t i : unset) {
          PointerStep step(ctx, i);
          ctx.Error("must be set");
        }
      };
    });
    return *this;
  }
  /// A nested record that nothing reads: the rules of its own fields are not applied to it (it is
  /// still read whole: unknown keys, values that do not fit and left-out required fields are errors).
  FieldRules& Unchecked() {
    field_.unchecked = true;
    field_.read = [read = std::move(field_.read)](void* target, const nlohmann::json& value, LoadContext& ctx) {
      auto* deferred = std::exchange(ctx.deferred, nullptr);
      read(target, value, ctx);
      ctx.deferred = deferred;
    };
    return *this;
  }
  /// A template (or a list of them) whose root carries a C.
  template <class C>
  FieldRules& Carrying() {
    field_.carrying = detail::Demangle(typeid(C));
    return TemplateRule<C>(detail::CheckCarrying);
  }
  /// A template (or a list of them) none of whose objects carries a C: what the code makes of it
  /// has no place for one (a combatant in an interface image, say).
  template <class C>
  FieldRules& CarryingNone() {
    field_.carryingNone = detail::Demangle(typeid(C));
    return TemplateRule<C>(detail::CheckCarryingNone);
  }

 private:
  using TemplateCheck = void (*)(const ObjectTree*, const std::function<bool(const TypeInfo&)>&, std::string_view,
                                 LoadContext&);
  template <class C>
  FieldRules& TemplateRule(TemplateCheck check) {
    auto isC = [](const TypeInfo& type) { return type.IsA<C>(); };
    std::string name = detail::Demangle(typeid(C));
    AddRule([member = member_, isC, name, check](const void* owner) -> FieldInfo::Check {
      const V& value = static_cast<const T*>(owner)->*member;
      return [value, isC, name, check](LoadContext& ctx) {
        if constexpr (std::is_same_v<V, const ObjectTree*>) {
          check(value, isC, name, ctx);
        } else {
          static_assert(std::is_same_v<V, std::vector<const ObjectTree*>>, "template rules are for template references");
          for (std::size_t i = 0; i < value.size(); ++i) {
            PointerStep step(ctx, i);
            check(value[i], isC, name, ctx);
          }
        }
      };
    });
    return *this;
  }
  template <class Test>
  FieldRules& Bound(Test test, const char* relation, double bound) {
    static_assert(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>, "bounds are for numbers");
    field_.bounds.push_back(bound);
    AddRule([member = member_, test, relation, bound](const void* owner) -> FieldInfo::Check {
      double value = static_cast<double>(static_cast<const T*>(owner)->*member);
      return [value, test, relation, bound](LoadContext& ctx) {
        if (!test(value))
          ctx.Error("must be " + std::string(relation) + " " + detail::Number(bound) + ", got " + detail::Number(value));
      };
    });
    return *this;
  }
  void AddRule(std::function<FieldInfo::Check(const void* owner)> rule) { field_.rules.push_back(std::move(rule)); }

  FieldInfo& field_;
  V T::*member_;
};

/// Builder handed to a class's `static void Describe(Fields<T>&)`; use it through LL_FIELD and
/// LL_OPERATION, which take the content name from the member's own name.
template <class T>
class Fields {
 public:
  using Owner = T;
  explicit Fields(TypeInfo& type) : type_(type) {}

  /// Declares an authored field; base-class members work too.
  /// Warning: the returned rules refer into the type being built; use them in the same statement.
  template <class V, class Base>
  FieldRules<T, V> Field(std::string name, V Base::*baseMember) {
    static_assert(std::is_base_of_v<Base, T>);
    V T::*member = baseMember;
    FieldInfo& field = type_.fields.emplace_back();
    field.name = std::move(name);
    field.read = [member](void* target, const nlohmann::json& value, LoadContext& ctx) {
      Codec<V>::Read(value, static_cast<T*>(target)->*member, ctx);
    };
    field.schema = [](SchemaWriter& w) { return Codec<V>::Write(w); };
    return FieldRules<T, V>(field, member);
  }
  /// Declares a public operation that content may call by name.
  template <class Base>
  void Operation(std::string name, void (Base::*method)()) {
    static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Component, T>);
    type_.operations.push_back({std::move(name), [method](Component& target) { (static_cast<T&>(target).*method)(); }});
  }

 private:
  TypeInfo& type_;
};

template <Described T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    TypeInfo t;
    t.name = detail::Demangle(typeid(T));
    Fields<T> fields(t);
    T::Describe(fields);
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
      t.create = [] { return std::unique_ptr<Component>(new T()); };
      t.self = [](Component* c) -> void* { return static_cast<T*>(c); };
    }
    return t;
  }();
  return info;
}

}  // namespace ll

/// Declares the member as an authored field named like the member: `LL_FIELD(f, cost).AtLeast(0);`.
#define LL_FIELD(fields, member) \
  (fields).Field(#member, &std::remove_reference_t<decltype(fields)>::Owner::member)
/// Declares the public method as an operation content may call by its name.
#define LL_OPERATION(fields, method) \
  (fields).Operation(#method, &std::remove_reference_t<decltype(fields)>::Owner::method)
