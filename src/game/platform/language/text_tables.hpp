#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "base/xml.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text_style.hpp"

/// Tables that stand beside the terms of `Translate`. Two go by the language index of a save, which this game leaves
/// at 0.
namespace dm {

int StoredLanguageIndex();

/// Translates toasts by language index, for as long as it lives.
class Qor_ReadXML_ForML : public Component {
public:
    static inline Ref<Qor_ReadXML_ForML> instance;

    explicit Qor_ReadXML_ForML(std::string_view document) : xmlDocc(XmlElement::Parse(document)) {}

    /// The element after a `tag` that holds `source` has a child for each language. Empty when none answers.
    std::string LoadFromXmlFromMultiLanguage(std::string_view tag, std::string_view source, int index) const;

    void Awake() override;

private:
    XmlElement xmlDocc;
};

class Qor_FontSetter : public Component {
public:
    static inline Ref<Qor_FontSetter> instance;

    /// By language index.
    std::map<int, Font> FontList;
    Font DefaultFont = Font::Body;

    Font GetCurrentFont() const;

    void Awake() override { instance = this; }
};

struct KeyValueStringString {
    std::string Key, Value;
    DM_RECORD(Key, Value);
};

/// The texts of one language by key. Of two pairs with one key, the first holds.
class Translation {
public:
    Translation(std::string languageCode, std::vector<KeyValueStringString> pairs);

    const std::string LanguageCode;

    size_t KeyCount() const { return _keyValueDict.size(); }
    /// The key itself when it is absent.
    std::string GetLocalizedString(const std::string& key) const;
    /// In the list's order, repeats included.
    std::vector<std::string> GetKeysWithPrefix(std::string_view prefix) const;
    /// A tool: logs what the word becomes.
    void FindWordKey(const std::string& FindWord) const;

private:
    std::vector<KeyValueStringString> KeyValueList;
    std::map<std::string, std::string> _keyValueDict;
};

}  // namespace dm
