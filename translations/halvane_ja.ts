<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>The word list %1 is missing or damaged.</source>
        <translation>単語リスト %1 が見つからないか、破損しています。</translation>
    </message>
    <message>
        <source>The number of words must be between %1 and %2.</source>
        <translation>単語数は %1 から %2 の間で指定してください。</translation>
    </message>
    <message>
        <source>No random numbers could be had from the system.</source>
        <translation>システムから乱数を取得できませんでした。</translation>
    </message>
    <message>
        <source>The length must be between %1 and %2 characters.</source>
        <translation>長さは %1 から %2 文字の間で指定してください。</translation>
    </message>
    <message>
        <source>Choose at least one kind of character.</source>
        <translation>文字の種類を 1 つ以上選択してください。</translation>
    </message>
</context>
<context>
    <name>PasswordStrength</name>
    <message>
        <source>1 year</source>
        <translation>1年</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1年</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1か月</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1か月</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1日</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1日</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1時間</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Add another word or two. Uncommon words are better.</source>
        <translation>単語をもう 1～2 個追加してください。一般的でない単語ほど効果的です。</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>単語や文字の繰り返しは避けてください。</translation>
    </message>
    <message>
        <source>A single common word is easy to guess.</source>
        <translation>よく使われる単語 1 つだけでは簡単に推測されます。</translation>
    </message>
    <message>
        <source>Predictable substitutions like '@' instead of 'a' don't help very much.</source>
        <translation>「a」の代わりに「@」を使うような予測しやすい置き換えは、あまり効果がありません。</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>すべて大文字にしても、すべて小文字の場合とほとんど同じくらい簡単に推測されます。</translation>
    </message>
    <message>
        <source>Capitalization doesn't help very much.</source>
        <translation>大文字を使っても、あまり効果がありません。</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>連続した文字の並びは避けてください。</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>短いキーボード配列のパターンは簡単に推測されます。</translation>
    </message>
    <message>
        <source>Avoid recent years and dates.</source>
        <translation>最近の年や日付は避けてください。</translation>
    </message>
    <message>
        <source>Short passwords are easy to guess: use a few uncommon words.</source>
        <translation>短いパスワードは簡単に推測されます。一般的でない単語をいくつか使ってください。</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>1秒未満</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>数世紀</translation>
    </message>
    <message>
        <source>Very weak: could be guessed in %1</source>
        <translation>非常に弱い: %1で推測される可能性があります</translation>
    </message>
    <message>
        <source>Weak: could be guessed in %1</source>
        <translation>弱い: %1で推測される可能性があります</translation>
    </message>
    <message>
        <source>Fair: could be guessed in %1</source>
        <translation>普通: %1で推測される可能性があります</translation>
    </message>
    <message>
        <source>Strong: could be guessed in %1</source>
        <translation>強い: %1で推測される可能性があります</translation>
    </message>
    <message>
        <source>Very strong</source>
        <translation>非常に強い</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>halvane::CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock がオンになっています</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumPanel</name>
    <message>
        <source>%1 checksum</source>
        <translation>%1 チェックサム</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refresh %1</source>
        <translation>%1 を更新</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 をコピー</translation>
    </message>
    <message>
        <source>Refresh all</source>
        <translation>すべて更新</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>すべてコピー</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>検証:</translation>
    </message>
    <message>
        <source>Verify value</source>
        <translation>検証する値</translation>
    </message>
    <message>
        <source>A checksum to compare with the five above</source>
        <translation>上の 5 つと比較するチェックサム</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>チェックサムを計算しています...</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>ファイルを選択してください。</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Please enter a text!</source>
        <translation>テキストを入力してください。</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumVerify</name>
    <message>
        <source>Please enter a checksum to verify!</source>
        <translation>検証するチェックサムを入力してください。</translation>
    </message>
    <message>
        <source>Valid %1 checksum!</source>
        <translation>有効な %1 チェックサムです。</translation>
    </message>
    <message>
        <source>Checksum is not found!</source>
        <translation>チェックサムが見つかりません。</translation>
    </message>
</context>
<context>
    <name>halvane::FileListModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
</context>
<context>
    <name>halvane::FileListView</name>
    <message>
        <source>Drop files and folders here, or press Ctrl+D to add files.</source>
        <translation>ここにファイルやフォルダーをドロップするか、Ctrl+D を押してファイルを追加します。</translation>
    </message>
</context>
<context>
    <name>halvane::FilesTab</name>
    <message>
        <source>Encrypt </source>
        <translation>暗号化 </translation>
    </message>
    <message>
        <source>Encrypt files (F7)</source>
        <translation>ファイルを暗号化 (F7)</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>復号</translation>
    </message>
    <message>
        <source>Decrypt files (F8)</source>
        <translation>ファイルを復号 (F8)</translation>
    </message>
    <message>
        <source>Add files (Ctrl+D)</source>
        <translation>ファイルを追加 (Ctrl+D)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>貼り付け (Ctrl+V)</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>チェックサム (F3)</translation>
    </message>
    <message>
        <source>Remove (Del)</source>
        <translation>削除 (Del)</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>チェックサム</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>ファイル一覧</translation>
    </message>
    <message>
        <source>Files: 0</source>
        <translation>ファイル: 0</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>貼り付け(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>すべて選択(&amp;A)	Ctrl+A</translation>
    </message>
    <message>
        <source>Add &amp;files</source>
        <translation>ファイルを追加(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Encrypt	F7</source>
        <translation>暗号化(&amp;E)	F7</translation>
    </message>
    <message>
        <source>&amp;Decrypt	F8</source>
        <translation>復号(&amp;D)	F8</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>プロパティ(&amp;O)</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>ファイル: %1</translation>
    </message>
</context>
<context>
    <name>halvane::GeneratorDialog</name>
    <message>
        <source>Generate password</source>
        <translation>パスワードの生成</translation>
    </message>
    <message>
        <source>Made of</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>単語(&amp;W)</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>文字(&amp;H)</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>単語数</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>区切り文字</translation>
    </message>
    <message>
        <source>Hyphen (-)</source>
        <translation>ハイフン (-)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Period (.)</source>
        <translation>ピリオド (.)</translation>
    </message>
    <message>
        <source>Underscore (_)</source>
        <translation>アンダースコア (_)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>カンマ (,)</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>文字数</translation>
    </message>
    <message>
        <source>&amp;a-z</source>
        <translation>&amp;a-z</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>小文字</translation>
    </message>
    <message>
        <source>A-&amp;Z</source>
        <translation>A-&amp;Z</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>大文字</translation>
    </message>
    <message>
        <source>&amp;0-9</source>
        <translation>&amp;0-9</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>&amp;!@#$</source>
        <translation>&amp;!@#$</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>記号</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <translation>単語数(&amp;O):</translation>
    </message>
    <message>
        <source>S&amp;eparator:</source>
        <translation>区切り文字(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>長さ(&amp;L):</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translation>生成されたパスワード</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>使用(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>Copy the password; the clipboard is cleared after %n seconds</source>
        <translation>
            <numerusform>パスワードをコピーします。クリップボードは %n 秒後に消去されます</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Regenerate</source>
        <translation>再生成(&amp;R)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No password could be made: %1</source>
        <translation>パスワードを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Entropy: %1 bits</source>
        <translation>エントロピー: %1 ビット</translation>
    </message>
</context>
<context>
    <name>halvane::MessageBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>halvane::PasswordField</name>
    <message>
        <source>Hide password</source>
        <translation>パスワードを隠す</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
</context>
<context>
    <name>halvane::SettingsTab</name>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (既定)</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>アルゴリズム:</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>アルゴリズム</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>ファイル形式:</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>従来形式</translation>
    </message>
    <message>
        <source>age (authenticated)</source>
        <translation>age (認証付き)</translation>
    </message>
    <message>
        <source>age files carry a salt and an integrity check, and open with the age tool; decryption reads both formats</source>
        <translation>age ファイルにはソルトと整合性チェックが含まれ、age ツールで開くことができます。復号ではどちらの形式も読み込めます</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>出力フォルダー:</translation>
    </message>
    <message>
        <source>Select output folder before processing</source>
        <translation>処理の前に出力フォルダーを選択する</translation>
    </message>
    <message>
        <source>Use original folder as output folder</source>
        <translation>元のフォルダーを出力フォルダーとして使用する</translation>
    </message>
    <message>
        <source>Hex encode output data</source>
        <translation>出力データを 16 進数でエンコードする</translation>
    </message>
    <message>
        <source>Backup original files</source>
        <translation>元のファイルをバックアップする</translation>
    </message>
    <message>
        <source>Display horizontal scrollbar in text fields</source>
        <translation>テキスト欄に水平スクロールバーを表示する</translation>
    </message>
    <message>
        <source>Changes of the algorithm, output folder, hex and backup take effect the next time Halvane starts. The file format applies at once.</source>
        <translation>アルゴリズム、出力フォルダー、16 進数エンコード、バックアップの変更は、次回 Halvane を起動したときに反映されます。ファイル形式はすぐに適用されます。</translation>
    </message>
</context>
<context>
    <name>halvane::StrengthBar</name>
    <message>
        <source>Password strength</source>
        <translation>パスワードの強度</translation>
    </message>
    <message>
        <source>Weak password</source>
        <translation>弱いパスワード</translation>
    </message>
    <message>
        <source>This password could be guessed in %1. Encrypt anyway?</source>
        <translation>このパスワードは %1で推測される可能性があります。このまま暗号化しますか？</translation>
    </message>
</context>
<context>
    <name>halvane::TextTab</name>
    <message>
        <source>Encrypt </source>
        <translation>暗号化 </translation>
    </message>
    <message>
        <source>Encrypt text (F7)</source>
        <translation>テキストを暗号化 (F7)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>貼り付け (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy original text</source>
        <translation>元のテキストをコピー</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>チェックサム (F3)</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>テキストをクリア</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>復号</translation>
    </message>
    <message>
        <source>Decrypt text (F8)</source>
        <translation>テキストを復号 (F8)</translation>
    </message>
    <message>
        <source>Copy encrypted text</source>
        <translation>暗号化されたテキストをコピー</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Paste into original text</source>
        <translation>元のテキストに貼り付け</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>チェックサム</translation>
    </message>
    <message>
        <source>Clear original text</source>
        <translation>元のテキストをクリア</translation>
    </message>
    <message>
        <source>Paste into encrypted text</source>
        <translation>暗号化されたテキストに貼り付け</translation>
    </message>
    <message>
        <source>Clear encrypted text</source>
        <translation>暗号化されたテキストをクリア</translation>
    </message>
    <message>
        <source>Original Text</source>
        <translation>元のテキスト</translation>
    </message>
    <message>
        <source>Encrypted Text</source>
        <translation>暗号化されたテキスト</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_About</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version %1 (64-bit)</source>
        <translation>バージョン %1 (64 ビット)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1.
All rights reserved.</source>
        <translation>Copyright © 2026 %1.
無断転載を禁じます。</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_AddFiles</name>
    <message>
        <source>Add files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>フォルダーの内容</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Export</name>
    <message>
        <source>Export checksums</source>
        <translation>チェックサムのエクスポート</translation>
    </message>
    <message>
        <source>Include file name</source>
        <translation>ファイル名を含める</translation>
    </message>
    <message>
        <source>Include file path</source>
        <translation>ファイルパスを含める</translation>
    </message>
    <message>
        <source>Include hash name</source>
        <translation>ハッシュ名を含める</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>チェックサム</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please select at least one option!</source>
        <translation>オプションを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>TXT File (*.txt)</source>
        <translation>TXT ファイル (*.txt)</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>チェックサムを計算しています...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Generate</name>
    <message>
        <source>Computing...</source>
        <translation>計算しています...</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>チェックサムを計算しています...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_LaunchPassword</name>
    <message>
        <source>Encrypt with this password:</source>
        <translation>このパスワードで暗号化:</translation>
    </message>
    <message>
        <source>Decrypt with this password:</source>
        <translation>このパスワードで復号:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>Encrypt with Halvane</source>
        <translation>Halvane で暗号化</translation>
    </message>
    <message>
        <source>Decrypt with Halvane</source>
        <translation>Halvane で復号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>&amp;Confirm:</source>
        <translation>確認(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>暗号化(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>復号(&amp;D)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Main</name>
    <message>
        <source>These names are not UTF-8 text, which the file list cannot hold; they were left out:

%1</source>
        <translation>これらの名前は UTF-8 テキストではないため、ファイル一覧に追加できません。次の項目は除外されました:

%1</translation>
    </message>
    <message>
        <source>The file is not found:

%1</source>
        <translation>ファイルが見つかりません:

%1</translation>
    </message>
    <message>
        <source>None of these files and folders is found:

%1</source>
        <translation>これらのファイルとフォルダーはどれも見つかりません:

%1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>Generate a password</source>
        <translation>パスワードを生成</translation>
    </message>
    <message>
        <source>Generate password</source>
        <translation>パスワードの生成</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>パスワードを記憶する</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Encrypt files</source>
        <translation>ファイルを暗号化(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Decrypt files</source>
        <translation>ファイルを復号(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>既定の設定に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Checksum</source>
        <translation>チェックサム(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>更新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Generate and export</source>
        <translation>生成してエクスポート(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Verify checksum file...</source>
        <translation>チェックサムファイルを検証(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Dark theme</source>
        <translation>ダークテーマ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Check for &amp;update on startup</source>
        <translation>起動時に更新を確認する(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop's secret store, so it will not be remembered.

</source>
        <translation>パスワードをデスクトップのキーリングに保存できなかったため、パスワードは記憶されません。

</translation>
    </message>
    <message>
        <source>The secret store did not keep it.</source>
        <translation>キーリングに保存されませんでした。</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>既定の設定に戻す</translation>
    </message>
    <message>
        <source>Restore the default settings? Every setting goes back to its default value.</source>
        <translation>既定の設定に戻しますか？ すべての設定が既定値に戻ります。</translation>
    </message>
    <message>
        <source>&amp;Encrypt text</source>
        <translation>テキストを暗号化(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Decrypt text</source>
        <translation>テキストを復号(&amp;D)</translation>
    </message>
    <message>
        <source>The help file cannot be shown: no program to open it was found.

%1</source>
        <translation>ヘルプファイルを表示できません: 開くためのプログラムが見つかりませんでした。

%1</translation>
    </message>
    <message>
        <source>The help file is not found. Please re-install the program.</source>
        <translation>ヘルプファイルが見つかりません。プログラムを再インストールしてください。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Select output directory.</source>
        <translation>出力フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Verify checksum file</source>
        <translation>チェックサムファイルの検証</translation>
    </message>
    <message>
        <source>Checksum files (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;All files (*)</source>
        <translation>チェックサムファイル (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Process</name>
    <message>
        <source>Total time: %1:%2</source>
        <translation>合計時間: %1:%2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>Processing files, please wait...</source>
        <translation>ファイルを処理しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Total time: 00:00</source>
        <translation>合計時間: 00:00</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化しています...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>復号しています...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_ProcessText</name>
    <message>
        <source>Processing...</source>
        <translation>処理しています...</translation>
    </message>
    <message>
        <source>Encrypting text...</source>
        <translation>テキストを暗号化しています...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化しています...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>復号しています...</translation>
    </message>
    <message>
        <source>Decrypting text...</source>
        <translation>テキストを復号しています...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Properties</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>It no longer exists.</source>
        <translation>このファイルはもう存在しません。</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>更新日時:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>アクセス日時:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>所有者:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>アクセス許可:</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Verify</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>チェックサム</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Verify checksum file - %1</source>
        <translation>チェックサムファイルの検証 - %1</translation>
    </message>
    <message>
        <source>Reading the checksum file...</source>
        <translation>チェックサムファイルを読み込んでいます...</translation>
    </message>
    <message>
        <source>Show problems only</source>
        <translation>問題のみ表示</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>レポートをコピー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The checksum file cannot be read: %1</source>
        <translation>チェックサムファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Checking %1 (%2%)</source>
        <translation>%1 を検証しています (%2%)</translation>
    </message>
    <message>
        <source>No properly formatted checksum lines found.</source>
        <translation>正しい形式のチェックサム行が見つかりません。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>halvane::UpdateCheck</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>A new version is available: %1

Do you want to visit the download page now?</source>
        <translation>新しいバージョンが利用可能です: %1

ダウンロードページを今すぐ開きますか？</translation>
    </message>
</context>
</TS>
