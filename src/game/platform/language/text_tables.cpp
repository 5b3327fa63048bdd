/*
 * Looks texts and fonts up in tables: an XML one for toasts and a font map, both by the stored
 * language index, and a key-value one for a single language. A failed lookup gives a fallback
 * instead of an error: an empty string, the default font or the key itself.
 */
#include "game/platform/language/text_tables.hpp"

#include "game/core/debug_file.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

const XmlElement* FindTranslation(const XmlElement& parent, std::string_view tag, std::string_view source, int index) {
    const std::vector<XmlElement>& elements = parent.children;
    for (size_t i = 0; i < elements.size(); ++i) {
        // The translations are in the next sibling: if child 0 is a `key` holding "Hello" and
        // child 1 has three children, index 2 gives the last of those. A match without that index
        // doesn't end the search, which goes on into children and later siblings.
        if (elements[i].name == tag && elements[i].text == source && i + 1 < elements.size()) {
            const std::vector<XmlElement>& languages = elements[i + 1].children;
            if (index >= 0 && index < std::ssize(languages)) return &languages[index];
        }
        if (const XmlElement* found = FindTranslation(elements[i], tag, source, index)) return found;
    }
    return nullptr;
}

}  // namespace

int StoredLanguageIndex() {
    return Qor_MyDB::GetIntData(Qor_DBKeys::MultiLagSelect);
}

void Qor_ReadXML_ForML::Awake() {
    instance = this;
    // Reads `instance` at the time of the call instead of capturing `this`, as the hook may
    // outlive the component. Index 0 skips the table.
    Qor_ToastMessageController::lookUp = [](std::string_view message) {
        const int index = StoredLanguageIndex();
        return instance && index != 0 ? instance->LoadFromXmlFromMultiLanguage("key", message, index) : "";
    };
}

std::string Qor_ReadXML_ForML::LoadFromXmlFromMultiLanguage(
    std::string_view tag, std::string_view source, int index) const {
    const XmlElement* found = FindTranslation(xmlDocc, tag, source, index);
    return found ? found->text : "";
}

Font Qor_FontSetter::GetCurrentFont() const {
    const int index = StoredLanguageIndex();
    Qor_DebugFile::DebugMsgWithColor(Format("CurrentLangue: {0}", index));
    return FontList.contains(index) ? FontList.at(index) : DefaultFont;
}

Translation::Translation(std::string languageCode, std::vector<KeyValueStringString> pairs)
    : LanguageCode(std::move(languageCode)), KeyValueList(std::move(pairs)) {
    // Reads the member, as `pairs` has been moved from. With (a, 1), (a, 2) and an empty key, "a"
    // gives 1 and KeyCount is 1, yet the prefix "a" lists it twice.
    for (const auto& [key, value] : KeyValueList) {
        if (!key.empty()) _keyValueDict.emplace(key, value);
    }
}

std::string Translation::GetLocalizedString(const std::string& key) const {
    return _keyValueDict.contains(key) ? _keyValueDict.at(key) : key;
}

std::vector<std::string> Translation::GetKeysWithPrefix(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : KeyValueList) {
        if (key.starts_with(prefix)) keys.push_back(key);
    }
    return keys;
}

void Translation::FindWordKey(const std::string& FindWord) const {
    // Asks the map first, since GetLocalizedString returns an absent word unchanged.
    Qor_DebugFile::DebugNormalMsg(_keyValueDict.contains(FindWord) ? "FindWord: " + GetLocalizedString(FindWord)
                                                                   : " not found word: " + FindWord);
}

}  // namespace dm
