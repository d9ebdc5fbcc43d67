<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>kemx::AboutBox</name>
    <message>
        <source>Opera のキャッシュ、クッキー、履歴を表示するツール</source>
        <translation>A tool that shows the cache, cookies and history of Opera</translation>
    </message>
    <message>
        <source>v.1.01  Qt 版  2002</source>
        <translation>v.1.01  Qt edition  2002</translation>
    </message>
    <message>
        <source>言語: 日本語</source>
        <translation>Language: English</translation>
    </message>
    <message>
        <source>翻訳者: KEMX 開発者</source>
        <translation>Translator: the KEMX developers</translation>
    </message>
</context>
<context>
    <name>kemx::ColumnTitle</name>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>更新日</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>サイズ(Byte)</source>
        <translation>Size (bytes)</translation>
    </message>
    <message>
        <source>ファイルタイプ</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>MIME</source>
        <translation>MIME</translation>
    </message>
    <message>
        <source>訪問日</source>
        <translation>Visited</translation>
    </message>
    <message>
        <source>分類</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>サイト</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>有効期限   (GMT)</source>
        <translation>Expires   (GMT)</translation>
    </message>
    <message>
        <source>使用日     (GMT)</source>
        <translation>Last used (GMT)</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>クッキー</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>コメント URL</source>
        <translation>Comment URL</translation>
    </message>
    <message>
        <source>Rx ドメイン</source>
        <translation>Rx domain</translation>
    </message>
    <message>
        <source>Rx パス</source>
        <translation>Rx path</translation>
    </message>
    <message>
        <source>クッキーポート</source>
        <translation>Cookie port</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>アンカー</source>
        <translation>Anchor</translation>
    </message>
</context>
<context>
    <name>kemx::FileDialog</name>
    <message>
        <source>全てのファイル (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>データファイル (*.DAT)</source>
        <translation>Data files (*.DAT)</translation>
    </message>
    <message>
        <source>テキストファイル (*.TXT)</source>
        <translation>Text files (*.TXT)</translation>
    </message>
    <message>
        <source>画像イメージファイル</source>
        <translation>Image files</translation>
    </message>
    <message>
        <source>HTMLファイル</source>
        <translation>HTML files</translation>
    </message>
    <message>
        <source>リンクの表示歴を開く</source>
        <translation>Open Visited Links</translation>
    </message>
    <message>
        <source>全体の履歴を開く</source>
        <translation>Open Global History</translation>
    </message>
    <message>
        <source>クッキーを開く</source>
        <translation>Open Cookies</translation>
    </message>
    <message>
        <source>クッキーファイル (*.DAT)</source>
        <translation>Cookie files (*.DAT)</translation>
    </message>
    <message>
        <source>Netscapeクッキー (*.TXT)</source>
        <translation>Netscape cookies (*.TXT)</translation>
    </message>
    <message>
        <source>キャッシュを開く</source>
        <translation>Open Cache</translation>
    </message>
    <message>
        <source>インデックスファイル (*.URL)</source>
        <translation>Index files (*.URL)</translation>
    </message>
    <message>
        <source>プロファイルを開く</source>
        <translation>Open Profile</translation>
    </message>
</context>
<context>
    <name>kemx::FindBar</name>
    <message>
        <source>検索する文字列</source>
        <translation>Text to find</translation>
    </message>
    <message>
        <source>すべての列</source>
        <translation>All columns</translation>
    </message>
    <message>
        <source>開始:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>終了:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>検索を解除して閉じる (Esc)</source>
        <translation>Clear the filter and close (Esc)</translation>
    </message>
</context>
<context>
    <name>kemx::FrameWindow</name>
    <message>
        <source>キャッシュを読み込んでいます...</source>
        <translation>Reading the cache...</translation>
    </message>
</context>
<context>
    <name>kemx::ListStatusBar</name>
    <message>
        <source>%1 / %2 行</source>
        <translation>%1 / %2 rows</translation>
    </message>
    <message>
        <source>%1 行</source>
        <translation>%1 rows</translation>
    </message>
    <message>
        <source>%1 行を選択</source>
        <translation>%1 selected</translation>
    </message>
    <message>
        <source>編集済み</source>
        <translation>Edited</translation>
    </message>
</context>
<context>
    <name>kemx::ListWindowWidget</name>
    <message>
        <source>並べ替えています...</source>
        <translation>Sorting...</translation>
    </message>
</context>
<context>
    <name>kemx::Menu</name>
    <message>
        <source>キャッシュを開く(&amp;A)...</source>
        <translation>Open Cac&amp;he...</translation>
    </message>
    <message>
        <source>クッキーを開く(&amp;K)...</source>
        <translation>Open Coo&amp;kies...</translation>
    </message>
    <message>
        <source>全体の履歴を開く(&amp;G)...</source>
        <translation>Open &amp;Global History...</translation>
    </message>
    <message>
        <source>リンクの表示歴を開く(&amp;V)...</source>
        <translation>Open V&amp;isited Links...</translation>
    </message>
    <message>
        <source>プロファイルを開く(&amp;P)...</source>
        <translation>Open &amp;Profile...</translation>
    </message>
    <message>
        <source>KEMXのオプション(&amp;F)...	Alt+P</source>
        <translation>KEMX &amp;Options...	Alt+P</translation>
    </message>
    <message>
        <source>保存(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;V)...	F11</source>
        <translation>Save &amp;As...	F11</translation>
    </message>
    <message>
        <source>名前を付けてテキスト形式で保存(&amp;T)...	F12</source>
        <translation>Save as &amp;Text...	F12</translation>
    </message>
    <message>
        <source>名前を付けてコピー(&amp;Y)...</source>
        <translation>Cop&amp;y As...</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)	Ctrl+F4</source>
        <translation>&amp;Close	Ctrl+F4</translation>
    </message>
    <message>
        <source>KEMXの終了(&amp;X)	Alt+F4</source>
        <translation>E&amp;xit KEMX	Alt+F4</translation>
    </message>
    <message>
        <source>1 キャッシュをMRU表示(&amp;1)</source>
        <translation>&amp;1 Recent Cache</translation>
    </message>
    <message>
        <source>2 クッキーをMRU表示(&amp;2)</source>
        <translation>&amp;2 Recent Cookies</translation>
    </message>
    <message>
        <source>3 全体の履歴をMRU表示(&amp;3)</source>
        <translation>&amp;3 Recent Global History</translation>
    </message>
    <message>
        <source>4 リンクの表示歴をMRU表示(&amp;4)</source>
        <translation>&amp;4 Recent Visited Links</translation>
    </message>
    <message>
        <source>テキストをコピー(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy Text	Ctrl+C</translation>
    </message>
    <message>
        <source>ファイルを削除(&amp;D)	Shift+Del</source>
        <translation>&amp;Delete Files	Shift+Del</translation>
    </message>
    <message>
        <source>削除(&amp;D)	Del</source>
        <translation>&amp;Delete	Del</translation>
    </message>
    <message>
        <source>すべて選択(&amp;A)	Ctrl+A</source>
        <translation>Select &amp;All	Ctrl+A</translation>
    </message>
    <message>
        <source>選択を解除(&amp;E)	Ctrl+D</source>
        <translation>D&amp;eselect All	Ctrl+D</translation>
    </message>
    <message>
        <source>並べなおす(&amp;U)	Ctrl+U</source>
        <translation>Re&amp;sort	Ctrl+U</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>元に戻す(&amp;Z)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>検索と絞り込み(&amp;F)...	Ctrl+F</source>
        <translation>&amp;Find and Filter...	Ctrl+F</translation>
    </message>
    <message>
        <source>上下に並べて表示(&amp;H)	F6</source>
        <translation>Tile &amp;Stacked	F6</translation>
    </message>
    <message>
        <source>左右に並べて表示(&amp;V)	Shift+F6</source>
        <translation>Tile Side by Si&amp;de	Shift+F6</translation>
    </message>
    <message>
        <source>重ねて表示(&amp;C)	Shift+F5</source>
        <translation>&amp;Cascade	Shift+F5</translation>
    </message>
    <message>
        <source>アイコン化(&amp;I)</source>
        <translation>Arrange &amp;Icons</translation>
    </message>
    <message>
        <source>全ウィンドウを閉じる(&amp;A)</source>
        <translation>Close &amp;All Windows</translation>
    </message>
    <message>
        <source>自動的に上下に並べて表示(&amp;Z)</source>
        <translation>Auto-Tile Stac&amp;ked</translation>
    </message>
    <message>
        <source>自動的に左右に並べて表示(&amp;T)</source>
        <translation>Auto-Tile Side &amp;by Side</translation>
    </message>
    <message>
        <source>クイックリファレンス(&amp;R)...	F1</source>
        <translation>&amp;Quick Reference...	F1</translation>
    </message>
    <message>
        <source>KEMXについて(&amp;A)...</source>
        <translation>&amp;About KEMX...</translation>
    </message>
    <message>
        <source>エクスポート(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>ウィンドウ(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>kemx::Message</name>
    <message>
        <source>%s を開けません</source>
        <translation>Cannot open %s</translation>
    </message>
    <message>
        <source>メモリが不足しています。</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>%s は大きすぎるため開けません。</source>
        <translation>%s is too large to open.</translation>
    </message>
    <message>
        <source>%s  は削除されています。</source>
        <translation>%s has been deleted.</translation>
    </message>
    <message>
        <source>%s  は変更されています。</source>
        <translation>%s has been changed.</translation>
    </message>
    <message>
        <source>%s 内に行がありません。</source>
        <translation>There are no lines in %s.</translation>
    </message>
    <message>
        <source>%s 内にクッキーはありません。</source>
        <translation>There are no cookies in %s.</translation>
    </message>
    <message>
        <source>%s ファイルの読み込みエラー</source>
        <translation>%s: error reading the file</translation>
    </message>
    <message>
        <source>%s への書き込みエラー</source>
        <translation>Error writing to %s</translation>
    </message>
    <message>
        <source>%s 内にキャッシュされたファイルはありません。</source>
        <translation>There are no cached files in %s.</translation>
    </message>
    <message>
        <source>%s のためのウィンドウを作成できません。</source>
        <translation>Cannot create a window for %s.</translation>
    </message>
    <message>
        <source>%s を開くプログラムがありません。</source>
        <translation>There is no program to open %s.</translation>
    </message>
    <message>
        <source>%s はコードページ表として正しくありません。</source>
        <translation>%s is not a valid code page table.</translation>
    </message>
    <message>
        <source>削除が中断されました。</source>
        <translation>Deleting was interrupted.</translation>
    </message>
    <message>
        <source>メモリが不足しているため、この変更とそれより前の変更は元に戻せません。</source>
        <translation>Out of memory: this change and the ones before it cannot be undone.</translation>
    </message>
    <message>
        <source>%s 個の共有ファイルは、残る行が使っているので消しませんでした。</source>
        <translation>%s shared files were not deleted: rows that remain use them.</translation>
    </message>
    <message>
        <source>%s 行の本体はインデックスの中にあり、インデックスは書き換えないので残っています。</source>
        <translation>The bodies of %s rows are inside the index, which is not rewritten, so they remain.</translation>
    </message>
    <message>
        <source>%s は表示できる種類のファイルと確かめられないので開きません。</source>
        <translation>%s is not opened: it could not be confirmed to be a kind of file that can be shown.</translation>
    </message>
    <message>
        <source>これ以上クイックリファレンスはありません。ウィンドウ一杯です。</source>
        <translation>No more quick references: all their windows are open.</translation>
    </message>
    <message>
        <source>%s をコピー:</source>
        <translation>Copy %s:</translation>
    </message>
    <message>
        <source>ファイルの読み込みエラー</source>
        <translation>Error reading the file</translation>
    </message>
    <message>
        <source>%%s ファイルの読み込みエラー @ %s</source>
        <translation>%%s: error reading the file @ %s</translation>
    </message>
    <message>
        <source>%%s  行 %s</source>
        <translation>%%s  row %s</translation>
    </message>
    <message>
        <source>%s にはKEMXが開くファイル (COOKIES4.DAT, VLINK4.DAT, GLOBAL.DAT, global_history.dat, cache/DCACHE4.URL) がありません。</source>
        <translation>%s holds none of the files KEMX opens (COOKIES4.DAT, VLINK4.DAT, GLOBAL.DAT, global_history.dat, cache/DCACHE4.URL).</translation>
    </message>
    <message>
        <source>%s の種類がファイル名から分かりません。ファイルメニューの開くコマンドで開いてください。</source>
        <translation>The kind of %s is not known from its name: open it with an open command of the File menu.</translation>
    </message>
</context>
<context>
    <name>kemx::OptionsDialog</name>
    <message>
        <source>KEMXのオプション</source>
        <translation>KEMX Options</translation>
    </message>
    <message>
        <source>全般の設定</source>
        <translation>General</translation>
    </message>
    <message>
        <source>最初のウィンドウを最大化表示する</source>
        <translation>Maximize the first window</translation>
    </message>
    <message>
        <source>ファイルの保護を無効にする</source>
        <translation>Turn off file protection</translation>
    </message>
    <message>
        <source>言語:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>フォント...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>日付の表示形式</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>月/日/年</source>
        <translation>Month/Day/Year</translation>
    </message>
    <message>
        <source>日/月/年</source>
        <translation>Day/Month/Year</translation>
    </message>
    <message>
        <source>年を4桁で表示する</source>
        <translation>Show years in four digits</translation>
    </message>
    <message>
        <source>年/月/日</source>
        <translation>Year/Month/Day</translation>
    </message>
    <message>
        <source>時間の表示形式</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>24時間式</source>
        <translation>24-hour</translation>
    </message>
    <message>
        <source>AM/PM式</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>表示言語</source>
        <translation>Text encoding</translation>
    </message>
    <message>
        <source>O6+: UTF-8 を変換...</source>
        <translation>O6+: Convert UTF-8...</translation>
    </message>
    <message>
        <source>変換しない UTF-8 の文字を Unicode で表示する</source>
        <translation>Show unconverted UTF-8 characters as Unicode</translation>
    </message>
    <message>
        <source>ウィンドウ情報の保存</source>
        <translation>Window list</translation>
    </message>
    <message>
        <source>終了時に保存する</source>
        <translation>Save on exit</translation>
    </message>
    <message>
        <source>起動時に読み込む</source>
        <translation>Load on start</translation>
    </message>
    <message>
        <source>ウィンドウの終了処理</source>
        <translation>Closing a window</translation>
    </message>
    <message>
        <source>編集されたファイルを保存</source>
        <translation>Save edited files</translation>
    </message>
    <message>
        <source>ダイアログに保存しない</source>
        <translation>Save without asking</translation>
    </message>
</context>
<context>
    <name>kemx::QtProgress</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kemx::Question</name>
    <message>
        <source>%1 は変更されています。保存しますか?</source>
        <translation>%1 has been changed. Save it?</translation>
    </message>
    <message>
        <source>%1 件のキャッシュファイルをディスクから削除します。元に戻すことはできません。よろしいですか?</source>
        <translation>Delete %1 cached files from the disk? This cannot be undone.</translation>
    </message>
</context>
<context>
    <name>kemx::QuickReference</name>
    <message>
        <source>KEMXのクイックリファレンス</source>
        <translation>KEMX Quick Reference</translation>
    </message>
</context>
<context>
    <name>kemx::TextViewerWidget</name>
    <message>
        <source>テキストをコピー(&amp;T)	Ctrl+C</source>
        <translation>Copy &amp;Text	Ctrl+C</translation>
    </message>
</context>
</TS>
