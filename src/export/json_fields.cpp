#include "export/json_fields.h"

#include "export/iso_time.h"
#include "export/json_output.h"

namespace kemx {
namespace {

void WriteObject(JsonWriter& writer, std::span<const FieldSpec> fields, std::span<const FieldValue> values);

void WriteList(JsonWriter& writer, const FieldList& list) {
  writer.StartArray();
  const size_t width = list.fields.size();
  for (size_t row = 0; width > 0 && row + width <= list.values.size(); row += width)
    WriteObject(writer, list.fields, std::span(list.values).subspan(row, width));
  writer.EndArray();
}

void WriteTime(JsonWriter& writer, std::string_view name, const FieldValue& value) {
  const int64_t* seconds = std::get_if<int64_t>(&value.value);
  WriteJsonKey(writer, name);
  thread_local std::string text;  // its memory is kept from record to record
  text.clear();
  if (seconds) {
    AppendIsoTime(text, *seconds);
    WriteJsonString(writer, text);
  } else {
    writer.Null();
  }
  text.assign(name);
  text += "_seconds";
  WriteJsonKey(writer, text);
  if (seconds)
    writer.Int64(*seconds);
  else
    writer.Null();
}

void WriteValue(JsonWriter& writer, const FieldValue& value) {
  std::visit(
      [&writer](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>)
          writer.Null();
        else if constexpr (std::is_same_v<Held, bool>)
          writer.Bool(held);
        else if constexpr (std::is_same_v<Held, int64_t>)
          writer.Int64(held);
        else if constexpr (std::is_same_v<Held, std::string>)
          WriteJsonString(writer, held);
        else
          WriteList(writer, held);
      },
      value.value);
}

void WriteObject(JsonWriter& writer, std::span<const FieldSpec> fields, std::span<const FieldValue> values) {
  writer.StartObject();
  for (size_t field = 0; field < fields.size() && field < values.size(); ++field) {
    if (fields[field].type == FieldType::Time) {
      WriteTime(writer, fields[field].name, values[field]);
      continue;
    }
    WriteJsonKey(writer, fields[field].name);
    WriteValue(writer, values[field]);
  }
  writer.EndObject();
}

}  // namespace

void AppendJsonObject(std::span<const FieldSpec> fields, std::span<const FieldValue> values, std::string& out) {
  thread_local JsonText text;  // its buffer is kept from record to record
  WriteObject(text.Writer(), fields, values);
  text.AppendTo(out);
}

void AppendJsonList(const FieldList& list, std::string& out) {
  thread_local JsonText text;
  WriteList(text.Writer(), list);
  text.AppendTo(out);
}

}  // namespace kemx
