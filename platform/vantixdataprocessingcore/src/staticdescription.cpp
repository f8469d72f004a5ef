/*
 * Turns a plug-in file's JSON description into one record per module. The header is read first
 * into a base record, which each module then copies and extends. Faults are handled on two levels:
 * a broken document or header throws and yields no records, while a broken module gets an
 * errorMessage and leaves its neighbours unaffected.
 */
#include "staticdescription.h"

#include <vantixdataprocessingcore/helper.h>
#include <vantixdataprocessingcore/pluginbaseloader.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <limits>

namespace Vantix {
namespace DataProcessing {
namespace Core {

namespace {

GenICam::gcstring toGc(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return GenICam::gcstring(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// The string member `key` of `object`; false with `error` set when it is missing or no string.
bool readString(const QJsonObject& object, const char* key, bool required, GenICam::gcstring& out, std::string& error)
{
    // An absent optional member succeeds and leaves `out` as it was. A JSON null is not undefined,
    // so it fails as "no string" even for an optional member.
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
    {
        if (required)
            error = std::string("lacks the member \"") + key + "\"";
        return !required;
    }
    if (!value.isString())
    {
        error = std::string("member \"") + key + "\" is no string";
        return false;
    }
    out = toGc(value.toString());
    return true;
}

// One module record of the "Modules" array; its errorMessage says why it cannot be used.
PluginInfo::Record readModule(const PluginInfo::Record& base, const QJsonValue& value)
{
    // Starting from the header's values means that even a rejected module still carries its file
    // path, version and vendor.
    PluginInfo::Record record = base;
    std::string error;
    if (!value.isObject())
    {
        record.errorMessage = "is no JSON object";
        return record;
    }
    const QJsonObject module = value.toObject();
    GenICam::gcstring dynamicInfo;
    // The chain stops at the first failure, so `error` names the first bad member and the later
    // fields keep their base values.
    const bool ok = readString(module, "Name", true, record.name, error)
        && readString(module, "ObjectVersion", false, record.objectVersion, error)
        && readString(module, "MinRequiredSoftwareVersion", false, record.minRequiredSoftwareVersion, error)
        && readString(module, "MinRequiredFileVersion", false, record.minRequiredFileVersion, error)
        && readString(module, "TypeName", true, record.typeName, error)
        && readString(module, "InterfaceType", true, record.interfaceTypeName, error)
        && readString(module, "DisplayName", false, record.displayName, error)
        && readString(module, "Category", false, record.category, error)
        && readString(module, "ShortDescription", false, record.shortDescription, error)
        && readString(module, "DetailedDescription", false, record.detailedDescription, error)
        && readString(module, "HasDynamicInfo", false, dynamicInfo, error);
    // An unrecognised interface type sets no error here; the record just carries
    // PluginInterfaceType_Unknown.
    record.interfaceType = PluginInfo::interfaceTypeFromName(record.interfaceTypeName);
    // The member is a JSON string, not a boolean: "True" and "true" both count, a missing member
    // means false, and a bare true has already failed in readString().
    record.hasDynamicInfo =
        QString::fromUtf8(dynamicInfo.c_str()).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    if (ok)
    {
        const QJsonValue supported = module.value(QLatin1String("SupportedTypes"));
        if (!supported.isUndefined() && !supported.isArray())
            error = "member \"SupportedTypes\" is no array";
        // toArray() gives an empty array for a missing or wrongly typed value, so the loop needs
        // no guard of its own.
        for (const QJsonValue& type : supported.toArray())
        {
            if (!type.isString())
            {
                // Names read before the bad one stay in the record; the error is what marks it as
                // unusable.
                error = "member \"SupportedTypes\" holds a value that is no string";
                break;
            }
            record.supportedTypeNames.push_back(toGc(type.toString()));
        }
    }
    // Checked only when nothing failed earlier, so that the first reason is not overwritten.
    if (error.empty() && !Helper::isValidGCIdentifier(record.name))
        error = "its name \"" + record.name.toStdString() + "\" is no valid identifier";
    record.errorMessage = error;
    return record;
}

} // namespace

std::vector<PluginInfo::Record> parseStaticDescription(const std::string& filePath, const std::string& text)
{
    // The length is cast to int below, so anything above 2147483647 bytes has to be refused before
    // that cast.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw StaticDescriptionError("description is too long");
    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(text.data(), static_cast<int>(text.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw StaticDescriptionError("description does not parse (" + parseError.errorString().toStdString()
                                     + " at offset " + std::to_string(parseError.offset) + ")");
    if (!document.isObject())
        throw StaticDescriptionError("description is no JSON object");

    const QJsonObject header = document.object();
    PluginInfo::Record base;
    base.filePath = filePath;
    base.pluginInterfaceVersion = PluginBaseLoader::InterfaceVersion;
    std::string error;
    // Evaluation stops at the first failing member. With no "Version", readString() sets `lacks
    // the member "Version"`, and the exception reads `description lacks the member "Version"`.
    if (!readString(header, "Version", true, base.pluginVersion, error)
        || !readString(header, "Vendor", false, base.vendor, error)
        || !readString(header, "Copyright", false, base.copyright, error))
        throw StaticDescriptionError("description " + error);
    const QJsonValue modules = header.value(QLatin1String("Modules"));
    if (modules.isUndefined())
        throw StaticDescriptionError("description lacks the member \"Modules\"");
    if (!modules.isArray())
        throw StaticDescriptionError("description's member \"Modules\" is no array");

    std::vector<PluginInfo::Record> records;
    // Rejected modules are kept too, so record i belongs to array element i. An empty array gives
    // an empty result, not an exception.
    for (const QJsonValue& module : modules.toArray())
        records.push_back(readModule(base, module));
    return records;
}

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
