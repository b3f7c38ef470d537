#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/cancellation.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/text/date_time.h"
#include "engine/text/format.h"

namespace Korvane::PelGameV2::Core {

using crystalhold::Color;
using crystalhold::DateTime;
using crystalhold::DayOfWeek;
using crystalhold::GameObject;
using crystalhold::TimeSpan;
using crystalhold::Transform;
using crystalhold::Vec2;

/// Small operations that keep no state. Each group below has a source file of its own.
class KvHelper {
public:
    /// The characters that a nickname may hold. `All` adds ideographs and kana to `NumberEnglishKorean`.
    enum class RegexCondition { Number, English, Korean, NumberEnglish, NumberEnglishKorean, EnglishKorean, All };

    KvHelper() = delete;

    // Time and dates. Hours move by the whole hours of the device's UTC offset: +5:30 counts as 5, and -3:30 as -3.

    static int GetLocalHour(int utc0Hour);
    static std::pair<DayOfWeek, int> GetLocalWeekHour(DayOfWeek dayOfWeek, int utc0Hour);

    /// In Korean: whole days, or else the one or two largest units.
    static std::string GetTimeSpanString(TimeSpan ts);

    /// Days until the target weekday, `nextCount` weeks later. Never 0: today counts as a week away.
    static int NextWeekToDayIndex(DayOfWeek currentDayOfWeek, DayOfWeek targetDayOfWeek, int nextCount);

    /// The midnight that starts the day `NextWeekToDayIndex` counts to, of unspecified kind.
    static DateTime AddDayTargetWeek(DateTime dateTime, DayOfWeek targetDayOfWeek, int nextCount);

    /// Whole weeks since the first `targetWeek` day after 1 January 1970.
    static int GlobalWeekIndex(DateTime now, DayOfWeek targetWeek);

    /// The first instant of year 1 for a blank text. Throws `std::invalid_argument` for one that is not ISO 8601.
    static DateTime GetDateTimeByIsoString(std::string_view isoString);

    /// 20240305 for 5 March 2024.
    static int GetYmd(DateTime datetime);

    /// Rewrites time tags, which are in UTC, in the device's time and language:
    ///
    ///     <isoTime>0_hour</isoTime>           the hour
    ///     <isoTime>1_weekday_hour</isoTime>   `formatWeekDay`, with {0} the day's name and {1} the hour
    ///     <isoTime>2_date</isoTime>           the ISO 8601 date, as a date and time
    ///
    /// Tags of other kinds stay. One broken tag is logged and leaves the whole text as it was.
    static std::string GetIsoStringTagConvertedContent(std::string_view content, std::string_view formatWeekDay);

    // Text.

    /// Whether the nickname is not empty and holds only what `type` allows.
    static bool CheckNicknameCondition(RegexCondition type, std::string_view nickname);

    /// Whether the text holds any of ~!@#$%^&*()=+|\/:;?"<>'
    static bool CheckingSpecialText(std::string_view txt);

    /// Whether the text holds any Latin letter, Hangul, kana or ideograph.
    static bool CheckingText(std::string_view text);

    /// "[a, b]" of numbers, texts, or records that have a `ToString`.
    template <class Range>
    static std::string ToArrayString(const Range& array) {
        std::string text = "[";
        const char* separator = "";
        for (const auto& item : array) {
            text += std::exchange(separator, ", ");
            if constexpr (requires { item.ToString(); }) {
                text += item.ToString();
            } else {
                text += crystalhold::ToText(item);
            }
        }
        return text + "]";
    }

    /// "#RRGGBBAA"
    static std::string ColorToHex(Color color);
    static std::string ColorString(std::string_view text, Color color);

    // Geometry.

    static Vec2 GetCalculateBezierPoint(float t, Vec2 s, Vec2 c, Vec2 e);
    static Vec2 GetCalculateBezierPoint3(float t, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

    /// Counter-clockwise.
    static Vec2 Rotate(Vec2 v, float degrees);

    /// A squared length in which the vertical component counts twice.
    static float GetDistanceSqr(Vec2 dir);

    /// `t` is clamped to [0, 1].
    static double Lerp(double a, double b, float t);

    /// The point nearest to `pos` on the closed outline through `tfs`; `pos` itself when there is none.
    static Vec2 GetIntersectPoint(Vec2 pos, std::span<const Transform* const> tfs);

    /// Whether `v` is inside the polygon, by the even-odd rule.
    static bool IsInside(std::span<const Vec2> points, Vec2 v);
    static bool IsInside(std::span<const Transform* const> points, Vec2 v);

    // The engine's random source, clock and objects.

    /// Draws an index from cumulative weights, the last of which is the total. Throws `std::out_of_range` when there
    /// are none, and `std::invalid_argument` when the total is not a positive number.
    static int GetRandomIndex(std::span<const float> randomArray);

    /// Calls `callback`, if any, after that much game time, unless `cts` is cancelled first.
    /// A null source is an unobserved error.
    static void PushAfter(int delayMilliSeconds, std::function<void()> callback,
                          const std::shared_ptr<crystalhold::CancellationSource>& cts);

    /// `rect` is in texels from the texture's bottom left, and `pivot` in fractions of `rect`. A texel is an art unit.
    /// The texture must outlive the sprite.
    static crystalhold::Sprite TextureToSprite(const crystalhold::Texture& texture, const crystalhold::Rect& rect,
                                               Vec2 pivot);

    /// Gives the material of every sprite renderer on or below `obj`, active or not, the engine's own shader of the
    /// same name as the one it has.
    static void ReAssignShader(GameObject& obj);

    /// Whether a touch at that point of the screen would meet the interface.
    static bool IsPointerOverUIObject(Vec2 pos);

    template <class T>
    static T& GetOrAddComponent(GameObject& go) {
        T* component = go.Get<T>();
        return component ? *component : go.Add<T>();
    }

    /// The `T` of the first object that has one and is called `name`, or anything when `name` is empty. A recursive
    /// search is of `go` and its active descendants, depth first; any other is of its children, active or not.
    template <class T>
    static T* FindChild(GameObject* go, std::string_view name = {}, bool recursive = false) {
        const GameObject* found =
            FindObject(go, name, recursive, [](const GameObject& object) { return object.Get<T>() != nullptr; });
        return found ? found->Get<T>() : nullptr;
    }

    /// The same search for an object with any components.
    static GameObject* FindChild(GameObject* go, std::string_view name = {}, bool recursive = false);

private:
    static Vec2 GetIntersectPoint(Vec2 l1, Vec2 l2, Vec2 pos);
    static GameObject* FindObject(GameObject* go, std::string_view name, bool recursive,
                                  bool (*qualifies)(const GameObject&));
};

}  // namespace Korvane::PelGameV2::Core
