/*
 * Makes a speech synthesiser read ambiguous hanzi correctly by swapping them, inside listed words,
 * for others with the wanted sound. The table's rows are applied one after another to the whole
 * text, so a later row sees what earlier ones have written.
 */
#include "bake/core/Strings.h"
#include "bake/sound/SpokenText.h"

namespace bake {
namespace {

/// In each of `words`, `hanzi` is to sound as `soundAlike` does.
struct Reading {
  // `words` is separated by spaces; a list split over several literals needs one at the break, or
  // two words would merge.
  std::string_view hanzi, soundAlike, words;
};

/// Applied from the top, so a hanzi's exceptions come before a row that replaces it everywhere.
constexpr Reading kReadings[] = {
    {"长", "掌",
     "探长 警长 局长 船长 站长 馆长 院长 校长 市长 会长 组长 队长 厂长 所长 科长 处长 署长 团长 班长 社长 "
     "行长 车长 "
     "事长 士长 师长 家长 学长 兄长 年长 成长 生长 长大 长官 长辈 长相 长得 长着 长出 长满"},
    {"行", "航",
     "银行 商行 洋行 琴行 车行 表行 卖行 内行 外行 改行 一行字 两行 几行 这行 那行 行家 行业 行当 行情 行会 "
     "行规"},
    {"还", "环", "归还 偿还 退还 奉还 送还 交还 还钱 还给 还债 还清 还账 还回 还原 还款 还不起 还不上"},
    {"重", "虫", "重新 重复 重来 重逢 重建 重写 重演 重现 重叠 重启 重开 重做 重抄 双重"},
    {"调", "条", "空调 调整 调皮 调节 调音 调味 调酒 调料 调色 调解 调好 调快 调慢 调准 协调"},
    {"乐", "月", "音乐 乐队 乐器 乐谱 乐团 乐师 乐手 乐曲 乐章 乐池 乐厅"},
    {"觉", "叫", "睡觉 午觉 一觉 好觉 懒觉"},
    {"得", "德",
     "得到 得意 得罪 得知 得手 得逞 得出 得救 得奖 得主 得不到 难得 获得 取得 赢得 所得 不得不 不得已"},
    {"的", "第", "目的"},
    {"的", "敌", "的确"},
    {"地", "的",
     "悄悄地 偷偷地 慢慢地 轻轻地 静静地 好好地 默默地 狠狠地 紧紧地 远远地 认真地 小心地 仔细地 猛地"},
    {"地", "第", "地"},
    {"了", "瞭", "了解 了结 了不起 不了 了如"},
    {"着", "zhao2 ", "睡着 睡不着 找不着 用不着 犯不着 够不着 点着 着火 着急 着凉 着迷"},
    {"只", "支", "一只 两只 三只 四只 几只 那只 这只 每只 哪只 船只"},
    {"为", "围", "以为 认为 成为 作为 行为 身为 为难 为人 为止"},
    {"都", "督", "首都 都市"},
    {"差", "拆", "出差 邮差 差事"},
    {"会", "快", "会计"},
    {"角", "决", "角色 主角 配角 名角"},
    {"弹", "谈", "弹琴 弹钢琴 弹奏 弹簧 弹开 弹出"},
    {"当", "荡", "当铺 典当 当票 上当"},
    {"干", "赣", "干得 干的 干什么 干吗 干嘛 干活 干过 能干"},
    {"数", "暑", "数一数 数数 数到 数过 数了 数着 数不清"},
    {"教", "交", "教书 教我 教你 教他 教她 教过 教的"},
    {"发", "珐", "头发 白发 假发 理发 卷发 短发 长发 发夹 发卡 发簪 发油 发丝"},
    {"空", "控", "空白 有空 没空 空隙"},
    {"缝", "奉", "门缝 裂缝 窗缝 墙缝 缝隙 缝里"},
};

}  // namespace

std::string RespellMandarin(std::string_view text) {
  std::string result(text);
  for (const auto& [hanzi, soundAlike, words] : kReadings) {
    for (const std::string_view word : Split(words, " ")) {
      // Just the hanzi inside the matched word changes. In 银行行长 the first row turns 行长 into 行掌,
      // then the second turns 银行 into 银航, giving 银航行掌. Likewise 悄悄地 has become 悄悄的 before the row
      // for a lone 地 turns those left into 第.
      result = ReplaceAll(std::move(result), word, ReplaceAll(std::string(word), hanzi, soundAlike));
    }
  }
  return result;
}

}  // namespace bake
