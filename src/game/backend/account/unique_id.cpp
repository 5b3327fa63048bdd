#include "game/backend/account/unique_id.hpp"

#include "game/backend/account/platform_entries.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/prefs.hpp"
#include "services/cloud/cloud_database.hpp"
#include "services/device/device.hpp"

namespace dm::Qor_FirebaseUniqueIDManager {
namespace {

using Entries = Qor_PlatformEntriesInLocal;

constexpr auto CounterField = "UniqueIDDocName";

/// An id, and the identities that belong to it.
struct Binding {
    std::string id;
    Entries entries;
};

CloudCollection Records() {
    return CloudDatabase::Get().Collection("UniqueIDPlatformRoot");
}

Task<> RequireCloud() {
    if (!Qor_FirebaseInit::IsFirebaseInitDone()) co_await Qor_FirebaseInit::InitFirebase();
    if (!Qor_FirebaseInit::IsFirebaseInitDone()) throw std::runtime_error("The cloud services have not started");
}

Entries EntriesOf(const CloudSnapshot& record) {
    Entries entries;
    for (const auto& [platform, value] : record.fields) {
        if (platform == DeviceKey || platform == "Facebook") continue;
        if (!value.As<CloudArray>()) Qor_DebugFile::DebugNormalMsg("this Entry is not List: " + platform);
        for (const CloudValue& identity : value.As<CloudArray>() ? value.Items() : CloudArray{value}) {
            if (!identity.ToString().empty()) entries.RegisterPlatformInLocal(platform, identity.ToString());
        }
    }
    return entries;
}

bool IsDeviceOnly(const CloudSnapshot& record) {
    return record.Has(DeviceKey) && record.fields.size() == (record.Has("Facebook") ? 2 : 1);
}

/// The record of the identity, or else that of this device. Afterwards no other record names the device, and so no
/// other account's record is readable from it. The local id's record, when it held nothing but the device, is a
/// guest's that holds no progress of an account: it goes in the same commit, so that no stop leaves it empty where
/// nothing finds it again.
Task<std::optional<Binding>> IsUniqueIDExistInServerFor(std::string Platform, std::string PlatformID) {
    const std::vector<CloudSnapshot> ofIdentity = co_await Records().WhereArrayContains(Platform, PlatformID).Get();
    const std::vector<CloudSnapshot> ofDevice = co_await Records().WhereEqualTo(DeviceKey, Device::Get().Id()).Get();
    const std::vector<CloudSnapshot>& found = ofIdentity.empty() ? ofDevice : ofIdentity;
    if (found.empty()) co_return std::nullopt;
    const CloudSnapshot& record = found.front();
    Qor_DebugFile::DebugNormalMsg((found.size() == 1 ? "FoundJustOne" : "FoundMultipleUniqueId For :") + record.Id());

    CloudBatch batch;
    for (const CloudSnapshot& other : ofDevice) {
        if (other.Id() == record.Id()) continue;
        if (other.Id() != LocalUniqueID() || !IsDeviceOnly(other)) {
            batch.Update(other.document, {{DeviceKey, CloudValue::Delete()}});
            continue;
        }
        // Unless it has changed since it was read.
        batch.writes.push_back(
            {.kind = CloudWrite::Kind::Require, .document = other.document, .version = other.version});
        batch.Delete(other.document);
    }
    if (!batch.writes.empty()) co_await batch.Commit();
    co_return Binding{record.Id(), EntriesOf(record)};
}

/// Writes the identity and this device to the record, and returns the binding with the identity in it.
Task<Binding> AddPlatformEntryInServer(Binding binding, std::string PlatformsKey, std::string PlatformValues) {
    binding.entries.RegisterPlatformInLocal(PlatformsKey, PlatformValues);
    CloudMap fields = {{PlatformsKey, binding.entries.IdentitiesOf(PlatformsKey)}};
    fields[DeviceKey] = Device::Get().Id();
    co_await Records().Document(binding.id).Merge(fields);
    co_return binding;
}

Task<Binding> Bind(std::string Platform, std::string PlatformID, bool canGenerateNewID) {
    const std::string currentId = LocalUniqueID();
    const std::optional<Binding> found = co_await IsUniqueIDExistInServerFor(Platform, PlatformID);

    if (found && currentId.empty()) co_return co_await AddPlatformEntryInServer(*found, Platform, PlatformID);
    if (found && found->id != currentId)
        co_return co_await AddPlatformEntryInServer(*found, DeviceKey, Device::Get().Id());
    if (!currentId.empty()) {
        const Binding current = found ? *found : Binding{currentId, Entries::LoadPlatformEntries()};
        const bool sameAccount = Platform == DeviceKey ||
                                 current.entries.IsThereNotAnotherEmailIDInThisUniqueIDInServer(Platform, PlatformID);
        if (sameAccount && !current.entries.IsNeedToDoEntryInServer(PlatformID)) co_return current;
        if (sameAccount) co_return co_await AddPlatformEntryInServer(current, Platform, PlatformID);
    }

    if (!canGenerateNewID) throw std::runtime_error("The account has no id yet");
    const Binding fresh = co_await AddPlatformEntryInServer({co_await GenerateAndGetUniqueId()}, Platform, PlatformID);
    // The record that the device leaves is found by the device, unless another has used it since.
    if (found) co_await RemovePlatformEntryInServer({currentId});
    co_return fresh;
}

}  // namespace

std::string LocalUniqueID() {
    return SPrefs::GetString(Qor_DBKeys::UserUniqueIDForDataSave);
}

Task<Qor_UniqueIDResult> ConfigureLoginWithUniqueID(
    std::string Platform, std::string PlatformID, bool canGenerateNewID) {
    if (Platform.empty() || PlatformID.empty()) throw std::invalid_argument("The sign-in named no account");
    co_await RequireCloud();
    const Binding binding = co_await Bind(Platform, PlatformID, canGenerateNewID);

    const bool switched = IsUniqueIDFoundInLocal() && LocalUniqueID() != binding.id;
    SPrefs::SetString(Qor_DBKeys::UserUniqueIDForDataSave, binding.id);
    binding.entries.SavePlatformEntries();
    co_return Qor_UniqueIDResult{switched, binding.id};
}

Task<std::string> GenerateAndGetUniqueId() {
    co_await RequireCloud();
    // Starting over at 1 after damage would hand out ids that are in use.
    const auto valueOf = [](const CloudSnapshot& counter) {
        const int64_t value = counter.exists ? counter[CounterField].ToLong() : 1;
        if (value < 1 || value == INT64_MAX) throw std::runtime_error("The id counter is damaged");
        return value;
    };
    const CloudSnapshot taken = co_await CloudDatabase::Get().RunTransaction(
        CloudDatabase::Get().Collection("UniqueIDRoot").Document("UniqueIDDoc"),
        [valueOf](const CloudSnapshot& counter, CloudBatch& batch) {
            batch.Merge(counter.document, {{CounterField, valueOf(counter) + 1}});
        });
    co_return std::to_string(valueOf(taken));
}

Task<> RemovePlatformEntryInServer(std::vector<std::string> ExtraFoundIDs) {
    if (ExtraFoundIDs.empty()) co_return;
    CloudBatch batch;
    for (const std::string& id : ExtraFoundIDs)
        batch.Update(Records().Document(id), {{DeviceKey, CloudValue::Delete()}});
    co_await batch.Commit();
}

Task<> DeleteId(std::string id) {
    if (!id.empty()) co_await Records().Document(id).Delete();
}

Task<> CreateUniqueID(std::string uniqueID) {
    return Records().Document(uniqueID).Merge({{"GOOGLE", CloudArray{uniqueID}}});
}

Task<> DeleteAll() {
    CloudBatch batch;
    for (const CloudSnapshot& record : co_await Records().Get()) batch.Delete(record.document);
    co_await batch.Commit();
}

}  // namespace dm::Qor_FirebaseUniqueIDManager
