/*
 * Holds the support mail's wording for 26 languages in a constant table and fills the shell's mail
 * fields from it. A lookup walks the table for the identifier in state.Language and hands back a
 * pointer into the table, so no text is copied until it is joined. ContactDetails then combines
 * the labels of that row with the version and device values already in the state, each result
 * feeding the next: the title goes into the message, and the message closes the device text. Those
 * values must therefore be set before the call, and a change of language needs another call.
 */
#include "services/support_mail_texts.h"

#include <array>
#include <utility>

#include "persistence/shell_state.h"

namespace quorlin {

namespace {

using Entry = std::pair<std::string_view, SupportMailTexts>;

// greeting, game, version, issue, level, comment, subject, OS, manufacturer, model, title.
const std::array<Entry, 26> kTexts = {{
    {"english", {"Hello Orv,", "Game: ", "For Version: ", "Write Your Issue : ", "For Level: ", "Comment : ",
                 "Regarding Issue/Feedback", "Device OS : ", "Device Manufacturer : ", "Device Model : ", "Quorlin"}},
    {"arabic", {"مرحبا Orv,", "اللعبة: ", "للإصدار: ", "اكتب مشكلتك : ", "للمستوى: ", "تعليق : ",
                "بخصوص مشكلة/ملاحظات", "نظام الجهاز : ", "الشركة المصنعة للجهاز : ", "طراز الجهاز : ", "كورلين"}},
    {"french", {"Bonjour Orv,", "Jeu : ", "Pour la version : ", "Décrivez votre problème : ", "Pour le niveau : ",
                "Commentaire : ", "Concernant un problème/avis", "Système de l'appareil : ",
                "Fabricant de l'appareil : ", "Modèle de l'appareil : ", "Quorlin"}},
    {"german", {"Hallo Orv,", "Spiel: ", "Für Version: ", "Beschreibe dein Problem : ", "Für Level: ",
                "Kommentar : ", "Betreff: Problem/Feedback", "Betriebssystem : ", "Gerätehersteller : ",
                "Gerätemodell : ", "Quorlin"}},
    {"greek", {"Γεια σου Orv,", "Παιχνίδι: ", "Για την έκδοση: ", "Γράψε το πρόβλημά σου : ", "Για το επίπεδο: ",
               "Σχόλιο : ", "Σχετικά με πρόβλημα/σχόλια", "Λειτουργικό συσκευής : ", "Κατασκευαστής συσκευής : ",
               "Μοντέλο συσκευής : ", "Κουόρλιν"}},
    {"italian", {"Ciao Orv,", "Gioco: ", "Per la versione: ", "Scrivi il tuo problema : ", "Per il livello: ",
                 "Commento : ", "Riguardo a problema/feedback", "Sistema del dispositivo : ",
                 "Produttore del dispositivo : ", "Modello del dispositivo : ", "Quorlin"}},
    {"polish", {"Cześć Orv,", "Gra: ", "Dla wersji: ", "Opisz swój problem : ", "Dla poziomu: ", "Komentarz : ",
                "Dotyczy problemu/opinii", "System urządzenia : ", "Producent urządzenia : ", "Model urządzenia : ",
                "Quorlin"}},
    {"portuguese", {"Olá Orv,", "Jogo: ", "Para a versão: ", "Escreva o seu problema : ", "Para o nível: ",
                    "Comentário : ", "Sobre problema/opinião", "Sistema do dispositivo : ",
                    "Fabricante do dispositivo : ", "Modelo do dispositivo : ", "Quorlin"}},
    {"russian", {"Привет, Orv,", "Игра: ", "Для версии: ", "Опишите проблему : ", "Для уровня: ", "Комментарий : ",
                 "По поводу проблемы/отзыва", "ОС устройства : ", "Производитель устройства : ",
                 "Модель устройства : ", "Корлин"}},
    {"turkish", {"Merhaba Orv,", "Oyun: ", "Sürüm için: ", "Sorununuzu yazın : ", "Seviye için: ", "Yorum : ",
                 "Sorun/Geri bildirim hakkında", "Cihaz işletim sistemi : ", "Cihaz üreticisi : ", "Cihaz modeli : ",
                 "Quorlin"}},
    {"chineses", {"你好 Orv,", "游戏：", "版本：", "请写下您的问题：", "关卡：", "评论：", "关于问题/反馈",
                  "设备系统：", "设备制造商：", "设备型号：", "奎林"}},
    {"chineseT", {"你好 Orv,", "遊戲：", "版本：", "請寫下您的問題：", "關卡：", "評論：", "關於問題/回饋",
                  "裝置系統：", "裝置製造商：", "裝置型號：", "奎林"}},
    {"danish", {"Hej Orv,", "Spil: ", "Til version: ", "Beskriv dit problem : ", "Til bane: ", "Kommentar : ",
                "Angående problem/feedback", "Enhedens styresystem : ", "Enhedens producent : ", "Enhedens model : ",
                "Quorlin"}},
    {"japanese", {"こんにちは Orv,", "ゲーム：", "バージョン：", "問題をお書きください：", "レベル：", "コメント：",
                  "問題・ご意見について", "端末のOS：", "端末のメーカー：", "端末のモデル：", "クオーリン"}},
    {"korean", {"안녕하세요,", "게임: ", "버전: ", "문제를 적어 주세요 : ", "레벨: ", "의견 : ", "문제/피드백 관련",
                "기기 OS : ", "기기 제조사 : ", "기기 모델 : ", "쿼린"}},
    {"malay", {"Helo Orv,", "Permainan: ", "Untuk Versi: ", "Tulis Masalah Anda : ", "Untuk Tahap: ", "Komen : ",
               "Mengenai Masalah/Maklum Balas", "OS Peranti : ", "Pengeluar Peranti : ", "Model Peranti : ",
               "Quorlin"}},
    {"spanish", {"Hola Orv,", "Juego: ", "Para la versión: ", "Escribe tu problema : ", "Para el nivel: ",
                 "Comentario : ", "Sobre un problema/opinión", "Sistema del dispositivo : ",
                 "Fabricante del dispositivo : ", "Modelo del dispositivo : ", "Quorlin"}},
    {"swedish", {"Hej Orv,", "Spel: ", "För version: ", "Beskriv ditt problem : ", "För nivå: ", "Kommentar : ",
                 "Angående problem/feedback", "Enhetens OS : ", "Enhetens tillverkare : ", "Enhetens modell : ",
                 "Quorlin"}},
    {"vietnamese", {"Xin chào Orv,", "Trò chơi: ", "Cho phiên bản: ", "Viết vấn đề của bạn : ", "Cho màn: ",
                    "Bình luận : ", "Về vấn đề/phản hồi", "Hệ điều hành thiết bị : ", "Nhà sản xuất thiết bị : ",
                    "Mẫu thiết bị : ", "Quorlin"}},
    {"dutch", {"Hallo Orv,", "Spel: ", "Voor versie: ", "Beschrijf je probleem : ", "Voor level: ",
               "Opmerking : ", "Betreft probleem/feedback", "Besturingssysteem : ", "Fabrikant van het toestel : ",
               "Model van het toestel : ", "Quorlin"}},
    {"czech", {"Ahoj Orv,", "Hra: ", "Pro verzi: ", "Popište svůj problém : ", "Pro úroveň: ", "Komentář : ",
               "Ohledně problému/zpětné vazby", "Systém zařízení : ", "Výrobce zařízení : ", "Model zařízení : ",
               "Quorlin"}},
    {"hebrew", {"שלום Orv,", "משחק: ", "לגרסה: ", "כתוב את הבעיה שלך : ", "לשלב: ", "הערה : ", "בנוגע לבעיה/משוב",
                "מערכת ההפעלה : ", "יצרן המכשיר : ", "דגם המכשיר : ", "קוורלין"}},
    {"thailand", {"สวัสดี Orv,", "เกม: ", "สำหรับเวอร์ชัน: ", "เขียนปัญหาของคุณ : ", "สำหรับด่าน: ", "ความคิดเห็น : ",
                  "เกี่ยวกับปัญหา/ข้อเสนอแนะ", "ระบบปฏิบัติการ : ", "ผู้ผลิตอุปกรณ์ : ", "รุ่นอุปกรณ์ : ", "ควอร์ลิน"}},
    {"hungarian", {"Szia Orv,", "Játék: ", "Verzió: ", "Írd le a problémád : ", "Szint: ", "Megjegyzés : ",
                   "Probléma/visszajelzés", "Eszköz operációs rendszere : ", "Eszköz gyártója : ",
                   "Eszköz modellje : ", "Quorlin"}},
    {"indonesia", {"Halo Orv,", "Permainan: ", "Untuk Versi: ", "Tulis Masalah Anda : ", "Untuk Level: ",
                   "Komentar : ", "Mengenai Masalah/Masukan", "OS Perangkat : ", "Produsen Perangkat : ",
                   "Model Perangkat : ", "Quorlin"}},
    {"hindi", {"नमस्ते ऑर्व,", "गेम: ", "संस्करण के लिए: ", "अपनी समस्या लिखें : ", "लेवल के लिए: ", "टिप्पणी : ",
               "समस्या/प्रतिक्रिया के बारे में", "डिवाइस ओएस : ", "डिवाइस निर्माता : ", "डिवाइस मॉडल : ",
               "क्वोर्लिन"}},
}};

}  // namespace

// The pointer leads into the constant table, so the caller neither frees it nor has to copy it. A
// row is filled by position and its eleven texts share one type, so two texts swapped in a row
// still compile and show up only as a wrong label in the mail.
const SupportMailTexts* supportMailTexts(std::string_view language) {
  // The binding has to be a reference: with a copy of each entry, &texts would point at a loop
  // variable that is gone after the return. The comparison is exact, case included, so "chineses"
  // and "chineseT" find their own rows and "English" finds none.
  for (const auto& [id, texts] : kTexts)
    if (id == language) return &texts;
  // Null is the answer for an empty identifier as well, since no row has an empty one; callers
  // test for it before reading a text.
  return nullptr;
}

// Each field is assigned afresh and not appended to, so calling this again after a language change
// leaves nothing of the former language behind. With English and version "2.0", the message begins
// "Hello Orv,", then an empty line, "Game: Quorlin" and "For Version: 2.0".
void ContactDetails(ShellState& state) {
  const SupportMailTexts* t = supportMailTexts(state.Language);
  // Leaving before the first assignment keeps the four fields consistent with each other: they all
  // hold the earlier language, never a mixture.
  if (!t) return;
  // The title comes first because the message below reads GameName back from the state. Some
  // languages write the title in their own script, so GameName changes with the language.
  state.GameName = std::string(t->title);
  // The first operand of each label pair is turned into a std::string because a string_view cannot
  // be joined with + to a literal or a string here. The issue, level and comment labels get no
  // value: the player types after them. This part makes eight lines, two of them empty.
  state.MyMess = std::string(t->greeting) + "\n\n" + std::string(t->gameLabel) + state.GameName + "\n" +
                 std::string(t->versionLabel) + state.version + "\n\n" + std::string(t->issueLabel) + "\n" +
                 std::string(t->levelLabel) + "\n" + std::string(t->commentLabel);
  state.subj = std::string(t->subject);
  // Built last, since it ends with the finished MyMess. Three device lines and an empty one stand
  // before the eight lines of the message, which gives the twelve lines of the whole body; text
  // that needs the device lines comes from MySpecs, not from MyMess.
  state.MySpecs = std::string(t->osLabel) + state.MyOS + "\n" + std::string(t->manufacturerLabel) +
                  state.MyManufacturer + "\n" + std::string(t->modelLabel) + state.MyModel + "\n\n" + state.MyMess;
}

}  // namespace quorlin
