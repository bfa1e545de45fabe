<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AgeCause</name>
    <message>
        <source>the file is damaged or was changed</source>
        <translation>ファイルが破損しているか、変更されています</translation>
    </message>
    <message>
        <source>not an age file</source>
        <translation>age ファイルではありません</translation>
    </message>
    <message>
        <source>made for a version of the age format other than v1</source>
        <translation>v1 以外のバージョンの age 形式で作成されています</translation>
    </message>
    <message>
        <source>not an age passphrase file (it is encrypted to age keys)</source>
        <translation>パスフレーズの age ファイルではありません (age 鍵向けに暗号化されています)</translation>
    </message>
    <message>
        <source>wrong passphrase</source>
        <translation>パスフレーズが正しくありません</translation>
    </message>
    <message>
        <source>the file is cut short (its end is missing)</source>
        <translation>ファイルが途中で切れています (末尾がありません)</translation>
    </message>
    <message>
        <source>the file goes on after its end (extra data was added)</source>
        <translation>ファイルの末尾の後にデータが続いています (データが追加されています)</translation>
    </message>
    <message>
        <source>the file is damaged or was changed (a passphrase file with other recipients)</source>
        <translation>ファイルが破損しているか、変更されています (ほかの受信者を含むパスフレーズ ファイル)</translation>
    </message>
    <message>
        <source>the ASCII armor is damaged or was changed</source>
        <translation>ASCII アーマーが破損しているか、変更されています</translation>
    </message>
    <message>
        <source>there is text after the end of the ASCII armor</source>
        <translation>ASCII アーマーの終わりの後にテキストがあります</translation>
    </message>
    <message>
        <source>no random numbers</source>
        <translation>乱数を取得できません</translation>
    </message>
    <message>
        <source>the payload key could not be derived</source>
        <translation>データの鍵を導出できませんでした</translation>
    </message>
    <message>
        <source>the work factor must be at least 1</source>
        <translation>作業係数は 1 以上でなければなりません</translation>
    </message>
    <message>
        <source>the work factor %1 is above %2</source>
        <translation>作業係数 %1 は %2 を超えています</translation>
    </message>
    <message>
        <source>the key for work factor %1 could not be computed (not enough memory?)</source>
        <translation>作業係数 %1 の鍵を計算できませんでした (メモリ不足の可能性があります)</translation>
    </message>
    <message>
        <source>the header size changed</source>
        <translation>ヘッダーのサイズが変わりました</translation>
    </message>
    <message>
        <source>the encryption failed</source>
        <translation>暗号化に失敗しました</translation>
    </message>
    <message>
        <source>the header MAC could not be computed</source>
        <translation>ヘッダーの MAC を計算できませんでした</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセルされました</translation>
    </message>
    <message>
        <source>no identity matched</source>
        <translation>一致する ID がありません</translation>
    </message>
    <message>
        <source>the file is sealed with a passphrase</source>
        <translation>ファイルはパスフレーズで封印されています</translation>
    </message>
    <message>
        <source>the identity file is sealed with a passphrase</source>
        <translation>ID ファイルはパスフレーズで封印されています</translation>
    </message>
    <message>
        <source>the file exists already (it is not overwritten)</source>
        <translation>ファイルは既に存在します (上書きされません)</translation>
    </message>
    <message>
        <source>a key could not be computed</source>
        <translation>鍵を計算できませんでした</translation>
    </message>
    <message>
        <source>the OpenSSH private key is damaged</source>
        <translation>OpenSSH 秘密鍵が破損しています</translation>
    </message>
    <message>
        <source>RSA keys need at least %1 bits; this one has %2</source>
        <translation>RSA 鍵には %1 ビット以上が必要です。この鍵は %2 ビットです</translation>
    </message>
</context>
<context>
    <name>BatchLog</name>
    <message>
        <source>Hex: Enabled</source>
        <translation>Hex: 有効</translation>
    </message>
    <message>
        <source>Hex: Disabled</source>
        <translation>Hex: 無効</translation>
    </message>
    <message>
        <source>%1 succeeded, %2 failed, %3 skipped</source>
        <translation>成功 %1、失敗 %2、スキップ %3</translation>
    </message>
    <message numerus="yes">
        <source>%n unencrypted backups (_bak_) remain beside the encrypted files; they are not protected.</source>
        <translation>
            <numerusform>暗号化されていないバックアップ (_bak_) が %n 個、暗号化されたファイルの横に残っています。保護されていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Algorithm: %1</source>
        <translation>アルゴリズム: %1</translation>
    </message>
    <message>
        <source>Encrypting %1...</source>
        <translation>%1 を暗号化しています...</translation>
    </message>
    <message>
        <source>Decrypting %1...</source>
        <translation>%1 を復号しています...</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8; process it with halvane-cli</source>
        <translation>名前が有効な UTF-8 ではありません。halvane-cli で処理してください</translation>
    </message>
    <message>
        <source>File not found... %1</source>
        <translation>ファイルが見つかりません... %1</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes: %1</source>
        <translation>ファイルの属性を読み取れません: %1</translation>
    </message>
    <message>
        <source>Encrypting folder... %1</source>
        <translation>フォルダーを暗号化しています... %1</translation>
    </message>
    <message>
        <source>Decrypting folder... %1</source>
        <translation>フォルダーを復号しています... %1</translation>
    </message>
    <message numerus="yes">
        <source>Folder contains %n files</source>
        <translation>
            <numerusform>フォルダー内のファイル: %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Error... Unable to read folder %1</source>
        <translation>エラー... フォルダー %1 を読み取れません</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>ファイル %1</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>入力: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>原因: %1</translation>
    </message>
    <message>
        <source>Error... Unsupported algorithm!</source>
        <translation>エラー... サポートされていないアルゴリズムです。</translation>
    </message>
    <message>
        <source>the data does not fill whole blocks</source>
        <translation>データがブロック単位になっていません</translation>
    </message>
    <message>
        <source>not encrypted with this algorithm and Hex setting</source>
        <translation>このアルゴリズムと Hex 設定で暗号化されたものではありません</translation>
    </message>
    <message>
        <source>Error... Wrong password!</source>
        <translation>エラー... パスワードが正しくありません。</translation>
    </message>
    <message>
        <source>another password or algorithm (the padding does not match)</source>
        <translation>別のパスワードまたはアルゴリズムです (パディングが一致しません)</translation>
    </message>
    <message>
        <source>writing the output failed: %1</source>
        <translation>出力の書き込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>writing the output failed (disk full, size limit or I/O error)</source>
        <translation>出力の書き込みに失敗しました (ディスクがいっぱい、サイズ制限、または I/O エラー)</translation>
    </message>
    <message>
        <source>the path is longer than %1 bytes</source>
        <translation>パスが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>the cipher engine failed with code %1</source>
        <translation>暗号エンジンがコード %1 で失敗しました</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>ファイルを読み取れません: %1</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>another program replaced %1 during the job</source>
        <translation>処理中に別のプログラムが%1を置き換えました</translation>
    </message>
    <message>
        <source>cannot check %1: %2</source>
        <translation>%1を確認できません: %2</translation>
    </message>
    <message>
        <source>Error... Unable to process file!</source>
        <translation>エラー... ファイルを処理できません。</translation>
    </message>
    <message>
        <source>Format: age (scrypt)</source>
        <translation>形式: age (scrypt)</translation>
    </message>
    <message>
        <source>Format: age (public keys)</source>
        <translation>形式: age (公開鍵)</translation>
    </message>
    <message>
        <source>the batch was stopped; the file was left as it was</source>
        <translation>処理が停止されました。ファイルは元のままです</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>an unexpected failure</source>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <source>; could not remove %1</source>
        <translation>; %1 を削除できませんでした</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; 元のファイルは %1 として残っています</translation>
    </message>
    <message>
        <source>Skipped... the temporary output of another run</source>
        <translation>スキップ... 別の実行の一時出力です</translation>
    </message>
    <message>
        <source>a symbolic link: process the file it leads to, or use an output folder</source>
        <translation>シンボリック リンクです: リンク先のファイルを処理するか、出力フォルダーを使用してください</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes</source>
        <translation>ファイルの属性を読み取れません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>being processed by another run</source>
        <translation>別の実行で処理中です</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>ファイルをロックできません</translation>
    </message>
    <message>
        <source>Skipped... a temporary file left by a run that was stopped (halvane-cli --clean-up lists and removes such files)</source>
        <translation>スキップ... 停止された実行が残した一時ファイルです (halvane-cli --clean-up でこのようなファイルを一覧表示して削除できます)</translation>
    </message>
    <message>
        <source>another program replaced the file meanwhile</source>
        <translation>その間に別のプログラムがファイルを置き換えました</translation>
    </message>
    <message>
        <source>Skipped... already encrypted (age)</source>
        <translation>スキップ... 暗号化済みです (age)</translation>
    </message>
    <message>
        <source>Skipped... %1</source>
        <translation>スキップ... %1</translation>
    </message>
    <message>
        <source>Skipped... already processed in this batch</source>
        <translation>スキップ... このバッチで処理済みです</translation>
    </message>
    <message>
        <source>cannot create the output folder</source>
        <translation>出力フォルダーを作成できません</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>バックアップ: %1</translation>
    </message>
    <message>
        <source>all 999 numbered names are taken</source>
        <translation>999 個の番号付きの名前がすべて使われています</translation>
    </message>
    <message>
        <source>cannot create the output</source>
        <translation>出力を作成できません</translation>
    </message>
    <message>
        <source>Encrypting file...</source>
        <translation>ファイルを暗号化しています...</translation>
    </message>
    <message>
        <source>Decrypting file...</source>
        <translation>ファイルを復号しています...</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>出力: %1</translation>
    </message>
    <message numerus="yes">
        <source>Warning... %n other hard link(s) keep the old content</source>
        <translation>
            <numerusform>警告... ほかの %n 個のハード リンクには古い内容が残っています</numerusform>
        </translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功しました。</translation>
    </message>
    <message>
        <source>Warning... %1</source>
        <translation>警告... %1</translation>
    </message>
    <message>
        <source>Warning... the backup %1 is kept although backups are off</source>
        <translation>警告... バックアップが無効ですが、バックアップ %1 は残されています</translation>
    </message>
    <message>
        <source>Cause: this algorithm cannot tell a wrong password, so the original is kept</source>
        <translation>原因: このアルゴリズムでは誤ったパスワードを検出できないため、元のファイルを残しています</translation>
    </message>
    <message>
        <source>backup name too long</source>
        <translation>バックアップの名前が長すぎます</translation>
    </message>
    <message>
        <source>cannot make the backup</source>
        <translation>バックアップを作成できません</translation>
    </message>
    <message>
        <source>all 999 numbered backup names are taken</source>
        <translation>999 個の番号付きのバックアップ名がすべて使われています</translation>
    </message>
    <message>
        <source>cannot make the backup: %1; could not remove %2</source>
        <translation>バックアップを作成できません: %1。%2 を削除できませんでした</translation>
    </message>
    <message>
        <source>cannot set the output&apos;s permissions</source>
        <translation>出力のアクセス許可を設定できません</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>出力を書き込めません</translation>
    </message>
    <message>
        <source>the temporary output</source>
        <translation>一時出力</translation>
    </message>
    <message>
        <source>another program took the output name meanwhile</source>
        <translation>その間に別のプログラムが出力の名前を使いました</translation>
    </message>
    <message>
        <source>cannot name the output</source>
        <translation>出力に名前を付けられません</translation>
    </message>
    <message>
        <source>cannot remove the temporary name %1: %2</source>
        <translation>一時的な名前 %1 を削除できません: %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>cannot give the original its backup name: %1; it is kept as %2</source>
        <translation>元のファイルにバックアップ名を付けられません: %1。%2 として残っています</translation>
    </message>
    <message>
        <source> (the placeholder %1 is left)</source>
        <translation> (プレースホルダー %1 が残っています)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read, the backup %1 as it is now (kept)</source>
        <translation>処理中にファイルが変更されました。出力には読み取った時点の内容が、バックアップ %1 には現在の内容が入っています (残しています)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read</source>
        <translation>処理中にファイルが変更されました。出力には読み取った時点の内容が入っています</translation>
    </message>
    <message>
        <source>cannot write the folder to disk: %1; the backup %2 is kept</source>
        <translation>フォルダーをディスクに書き込めません: %1。バックアップ %2 は残しています</translation>
    </message>
    <message>
        <source>cannot write the output to disk: %1; the backup %2 is kept</source>
        <translation>出力をディスクに書き込めません: %1。バックアップ %2 は残しています</translation>
    </message>
    <message>
        <source>the backup %1 is kept: another output could not be written to disk</source>
        <translation>バックアップ %1 は残しています: 別の出力をディスクに書き込めませんでした</translation>
    </message>
    <message>
        <source>the batch was stopped before the output was written to disk; the backup %1 is kept</source>
        <translation>出力がディスクに書き込まれる前に処理が停止されました。バックアップ %1 は残しています</translation>
    </message>
    <message>
        <source>the backup %1 was replaced by another program; it is kept</source>
        <translation>バックアップ %1 は別のプログラムに置き換えられました。残しています</translation>
    </message>
    <message>
        <source>cannot check the backup %1: %2; it is kept</source>
        <translation>バックアップ %1 を確認できません: %2。残しています</translation>
    </message>
    <message>
        <source>cannot delete the backup %1: %2</source>
        <translation>バックアップ %1 を削除できません: %2</translation>
    </message>
    <message>
        <source>Delete: %1</source>
        <translation>削除: %1</translation>
    </message>
</context>
<context>
    <name>ChecksumExport</name>
    <message>
        <source>Computing %1 checksum...</source>
        <translation>%1 チェックサムを計算しています...</translation>
    </message>
    <message>
        <source>Unable to save file!</source>
        <translation>ファイルを保存できません。</translation>
    </message>
    <message>
        <source>File has been saved successfully.</source>
        <translation>ファイルを保存しました。</translation>
    </message>
</context>
<context>
    <name>ChecksumVerify</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>nothing to check</source>
        <translation>確認する項目なし</translation>
    </message>
    <message>
        <source>digest not supported</source>
        <translation>サポートされていない方式</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <translation>OK %1 件</translation>
    </message>
    <message>
        <source>%1 FAILED</source>
        <translation>失敗 %1 件</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>見つからない %1 件</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>読み取れない %1 件</translation>
    </message>
    <message>
        <source>%1 with nothing to check</source>
        <translation>確認する項目なし %1 件</translation>
    </message>
    <message>
        <source>%1 with a digest not supported</source>
        <translation>サポートされていない方式 %1 件</translation>
    </message>
    <message numerus="yes">
        <source>%Ln improperly formatted lines</source>
        <translation>
            <numerusform>形式が正しくない行 %Ln 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CryptOptions</name>
    <message>
        <source>Please enter a password!</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Password and confirm password do not match.</source>
        <translation>パスワードと確認用パスワードが一致しません。</translation>
    </message>
</context>
<context>
    <name>ListSignature</name>
    <message>
        <source>it is larger than %1 MiB, too large to check its signature</source>
        <translation>%1 MiB を超えているため、署名を確認できません</translation>
    </message>
    <message>
        <source>good (%1)</source>
        <translation>有効 (%1)</translation>
    </message>
    <message>
        <source>libsodium cannot be used</source>
        <translation>libsodium を使用できません</translation>
    </message>
    <message>
        <source>not a minisign public key (an &quot;untrusted comment:&quot; line and the key)</source>
        <translation>minisign の公開鍵ではありません（&quot;untrusted comment:&quot; の行と鍵）</translation>
    </message>
    <message>
        <source>the key is not 42 bytes of base64</source>
        <translation>鍵が base64 の 42 バイトではありません</translation>
    </message>
    <message>
        <source>the key is not an Ed25519 key (&quot;Ed&quot;)</source>
        <translation>鍵が Ed25519 の鍵（&quot;Ed&quot;）ではありません</translation>
    </message>
    <message>
        <source>not a minisign signature (&quot;untrusted comment:&quot;, the signature, &quot;trusted comment:&quot; and the global signature)</source>
        <translation>minisign の署名ではありません（&quot;untrusted comment:&quot;、署名、&quot;trusted comment:&quot;、全体署名）</translation>
    </message>
    <message>
        <source>the signature is not 74 bytes of base64</source>
        <translation>署名が base64 の 74 バイトではありません</translation>
    </message>
    <message>
        <source>the signature is neither &quot;Ed&quot; nor &quot;ED&quot;</source>
        <translation>署名が &quot;Ed&quot; でも &quot;ED&quot; でもありません</translation>
    </message>
    <message>
        <source>the global signature is not 64 bytes of base64</source>
        <translation>全体署名が base64 の 64 バイトではありません</translation>
    </message>
    <message>
        <source>cannot be checked (libsodium cannot be used)</source>
        <translation>確認できません（libsodium を使用できません）</translation>
    </message>
    <message>
        <source>unknown key (signed by key ID %1, not by the minisign key %2)</source>
        <translation>不明な鍵（鍵 ID %1 で署名されており、minisign の鍵 %2 ではありません）</translation>
    </message>
    <message>
        <source>cannot be checked (BLAKE2b failed)</source>
        <translation>確認できません（BLAKE2b が失敗しました）</translation>
    </message>
    <message>
        <source>bad (the list is not the text that was signed: changed, or another file&apos;s)</source>
        <translation>無効（リストは署名されたテキストではありません：変更されたか、別のファイルのものです）</translation>
    </message>
    <message>
        <source>bad (the trusted comment was changed)</source>
        <translation>無効（信頼済みコメントが変更されています）</translation>
    </message>
    <message>
        <source>minisign key %1</source>
        <translation>minisign の鍵 %1</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed, or too old to check OpenPGP signatures</source>
        <translation>GnuPG (gpg) がインストールされていないか、OpenPGP 署名を確認するには古すぎます</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: 読み取れません: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot make a GnuPG folder in %1: %2</source>
        <translation>%1 に GnuPG のフォルダーを作成できません: %2</translation>
    </message>
    <message>
        <source>GPGME cannot be used</source>
        <translation>GPGME を使用できません</translation>
    </message>
    <message>
        <source>GnuPG cannot be used: %1</source>
        <translation>GnuPG を使用できません: %1</translation>
    </message>
    <message>
        <source>%1: the keys cannot be read: %2</source>
        <translation>%1: 鍵を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1: holds no OpenPGP key</source>
        <translation>%1: OpenPGP の鍵が含まれていません</translation>
    </message>
    <message>
        <source>cannot be checked (made with a key that is not for signing: %1)</source>
        <translation>確認できません（署名用ではない鍵で作成されています: %1）</translation>
    </message>
    <message>
        <source>unknown key (%1 is not in the keyring)</source>
        <translation>不明な鍵（%1 はキーリングにありません）</translation>
    </message>
    <message>
        <source>expired key (%1)</source>
        <translation>期限切れの鍵 (%1)</translation>
    </message>
    <message>
        <source>expired signature (%1)</source>
        <translation>期限切れの署名 (%1)</translation>
    </message>
    <message>
        <source>revoked key (%1)</source>
        <translation>失効した鍵 (%1)</translation>
    </message>
    <message>
        <source>cannot be checked (%1)</source>
        <translation>確認できません (%1)</translation>
    </message>
    <message>
        <source>missing (%1 holds no OpenPGP signature)</source>
        <translation>ありません（%1 に OpenPGP 署名が含まれていません）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>cannot be checked (the list holds more than one signed text)</source>
        <translation>確認できません（リストに署名されたテキストが複数あります）</translation>
    </message>
    <message>
        <source>cannot be checked (the clear-signed text cannot be read: %1)</source>
        <translation>確認できません（クリア署名されたテキストを読み取れません: %1）</translation>
    </message>
    <message>
        <source>missing (standard input is not clear-signed)</source>
        <translation>ありません（標準入力はクリア署名されていません）</translation>
    </message>
    <message>
        <source>missing (the list is not clear-signed, and no %1.asc, .sig or .gpg is beside it)</source>
        <translation>ありません（リストはクリア署名されておらず、隣に %1.asc、.sig、.gpg もありません）</translation>
    </message>
    <message>
        <source>cannot be checked (%1: %2)</source>
        <translation>確認できません（%1: %2）</translation>
    </message>
    <message>
        <source>missing (no .minisig beside standard input)</source>
        <translation>ありません（標準入力の隣に .minisig はありません）</translation>
    </message>
    <message>
        <source>missing (no %1 beside the list)</source>
        <translation>ありません（リストの隣に %1 はありません）</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>the tar writer failed</source>
        <translation>tar の書き込みに失敗しました</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be packed</source>
        <translation>
            <numerusform>%n 個の項目をまとめられませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>the tar reader failed</source>
        <translation>tar の読み取りに失敗しました</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセルされました</translation>
    </message>
    <message>
        <source>a socket cannot be packed</source>
        <translation>ソケットはまとめられません</translation>
    </message>
    <message>
        <source>the file was replaced while it was packed</source>
        <translation>まとめている間にファイルが置き換えられました</translation>
    </message>
    <message>
        <source>the link was changed while it was packed</source>
        <translation>まとめている間にリンクが変更されました</translation>
    </message>
    <message>
        <source>reading failed, the rest of the file is zeros: %1</source>
        <translation>読み取りに失敗しました。ファイルの残りはゼロで埋められています: %1</translation>
    </message>
    <message>
        <source>the file became shorter while it was packed; the rest is zeros</source>
        <translation>まとめている間にファイルが短くなりました。残りはゼロで埋められています</translation>
    </message>
    <message>
        <source>the archive needs a file name</source>
        <translation>アーカイブにはファイル名が必要です</translation>
    </message>
    <message>
        <source>%1 exists; it is not replaced</source>
        <translation>%1 は既に存在します。置き換えません</translation>
    </message>
    <message>
        <source>not a tar archive, or a damaged one: %1</source>
        <translation>tar アーカイブではないか、破損しています: %1</translation>
    </message>
    <message>
        <source>a hard link to %1, which is no file of the archive</source>
        <translation>アーカイブ内のファイルではない %1 へのハードリンクです</translation>
    </message>
    <message>
        <source>device files, fifos and sockets are not unpacked</source>
        <translation>デバイスファイル、FIFO、ソケットは展開されません</translation>
    </message>
    <message>
        <source>it lies beneath the symbolic link %1</source>
        <translation>シンボリックリンク %1 の下にあります</translation>
    </message>
    <message>
        <source>it lies beneath the file %1</source>
        <translation>ファイル %1 の下にあります</translation>
    </message>
    <message>
        <source>the archive holds this name twice</source>
        <translation>アーカイブにこの名前が 2 回含まれています</translation>
    </message>
    <message>
        <source>the archive holds more entries than the disk has room for</source>
        <translation>アーカイブの項目数がディスクに収まる数を超えています</translation>
    </message>
    <message>
        <source>the archive needs more room than the disk has</source>
        <translation>アーカイブにはディスクの空き容量を超える領域が必要です</translation>
    </message>
    <message>
        <source>the name is taken in the folder; nothing was replaced</source>
        <translation>フォルダー内でこの名前は使用済みです。何も置き換えていません</translation>
    </message>
    <message>
        <source>an entry without a name</source>
        <translation>名前のない項目</translation>
    </message>
    <message>
        <source>an absolute name</source>
        <translation>絶対パスの名前</translation>
    </message>
    <message>
        <source>a name that leads out of the folder (&quot;..&quot;)</source>
        <translation>フォルダーの外に出る名前 (&quot;..&quot;)</translation>
    </message>
</context>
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
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>「a」の代わりに「@」を使うような予測しやすい置き換えは、あまり効果がありません。</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>すべて大文字にしても、すべて小文字の場合とほとんど同じくらい簡単に推測されます。</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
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
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n年</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%nか月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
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
    <name>SecretStore</name>
    <message>
        <source>there is no event loop to wait for the secret store in</source>
        <translation>キーリングを待つイベントループがありません</translation>
    </message>
    <message>
        <source>another request to the secret store is waiting</source>
        <translation>キーリングへの別の要求が待機中です</translation>
    </message>
    <message>
        <source>the secret store has not answered an earlier request</source>
        <translation>キーリングが以前の要求に応答していません</translation>
    </message>
    <message>
        <source>the wait for the secret store was cut short</source>
        <translation>キーリングの待機が中断されました</translation>
    </message>
    <message>
        <source>the secret store did not answer within %1 s</source>
        <translation>キーリングが %1 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>the secret store has no default keyring, and creating one would need an answer from the user</source>
        <translation>既定のキーリングがなく、作成するにはユーザーの応答が必要です</translation>
    </message>
    <message>
        <source>the secret store refused</source>
        <translation>キーリングが拒否しました</translation>
    </message>
    <message>
        <source>no secret store</source>
        <translation>キーリングがありません</translation>
    </message>
</context>
<context>
    <name>TextCrypt</name>
    <message>
        <source>Please enter a text to encrypt!</source>
        <translation>暗号化するテキストを入力してください。</translation>
    </message>
    <message>
        <source>Please enter a text to decrypt!</source>
        <translation>復号するテキストを入力してください。</translation>
    </message>
    <message>
        <source>Please enter a password!</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Password and confirm password does not match.</source>
        <translation>パスワードと確認用パスワードが一致しません。</translation>
    </message>
    <message>
        <source>Unsupported algorithm.</source>
        <translation>サポートされていないアルゴリズムです。</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Unable to encrypt text.</source>
        <translation>テキストを暗号化できません。</translation>
    </message>
    <message>
        <source>Unable to decrypt text.</source>
        <translation>テキストを復号できません。</translation>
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
    <message>
        <source>%1: the digest of %2 is not supported (%3)</source>
        <translation>%1: %2 のダイジェストには対応していません (%3)</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>%1 を確認しています...</translation>
    </message>
    <message>
        <source>%1: OK (%2)</source>
        <translation>%1: OK (%2)</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1: 失敗 (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: 読み取れません (%2)</translation>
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
    <message>
        <source>Pac&amp;k into one file...</source>
        <translation>1つのファイルにまとめる(&amp;K)...</translation>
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
    <name>halvane::IdentityPassphraseDialog</name>
    <message>
        <source>Identity file passphrase</source>
        <translation>ID ファイルのパスフレーズ</translation>
    </message>
    <message>
        <source>The identity file %1 is sealed with a passphrase. Enter it to use the file.</source>
        <translation>ID ファイル %1 はパスフレーズで封印されています。ファイルを使うにはパスフレーズを入力してください。</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>パスフレーズが正しくありません。もう一度入力してください。</translation>
    </message>
    <message>
        <source>&amp;Passphrase:</source>
        <translation>パスフレーズ(&amp;P):</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>パスフレーズ</translation>
    </message>
</context>
<context>
    <name>halvane::JobKeys</name>
    <message>
        <source>The recipients file cannot be used:
%1

Cause: %2</source>
        <translation>受信者ファイルを使えません:
%1

原因: %2</translation>
    </message>
    <message>
        <source>New age files are set to be encrypted for recipients, but no recipients file is chosen. Choose one in the Settings tab.</source>
        <translation>新しい age ファイルは受信者向けに暗号化する設定ですが、受信者ファイルが選択されていません。[設定] タブで選択してください。</translation>
    </message>
</context>
<context>
    <name>halvane::KeysDialog</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>読み取れません: %1</translation>
    </message>
    <message>
        <source>The identity file cannot be used:
%1

Cause: %2</source>
        <translation>ID ファイルを使えません:
%1

原因: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>鍵</translation>
    </message>
    <message>
        <source>An identity opens the age files encrypted for its public key. Give the public key to the people who encrypt files for you; keep the identity file to yourself.</source>
        <translation>ID はその公開鍵向けに暗号化された age ファイルを開きます。公開鍵はあなた宛てにファイルを暗号化する人に渡し、ID ファイルは自分だけで保管してください。</translation>
    </message>
    <message>
        <source>&amp;New identity...</source>
        <translation>新しい ID(&amp;N)...</translation>
    </message>
    <message>
        <source>New identity</source>
        <translation>新しい ID</translation>
    </message>
    <message>
        <source>Public key of a &amp;file...</source>
        <translation>ファイルの公開鍵(&amp;F)...</translation>
    </message>
    <message>
        <source>Public key of an identity file</source>
        <translation>ID ファイルの公開鍵</translation>
    </message>
    <message>
        <source>&amp;Identity file:</source>
        <translation>ID ファイル(&amp;I):</translation>
    </message>
    <message>
        <source>Identity file</source>
        <translation>ID ファイル</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>公開鍵(&amp;K):</translation>
    </message>
    <message>
        <source>Public key</source>
        <translation>公開鍵</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the public key</source>
        <translation>公開鍵をコピー</translation>
    </message>
    <message>
        <source>Save the new identity</source>
        <translation>新しい ID の保存</translation>
    </message>
    <message>
        <source>Identity files (*.txt);;All files (*)</source>
        <translation>ID ファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>No new identity could be made.

Cause: %1</source>
        <translation>新しい ID を作成できませんでした。

原因: %1</translation>
    </message>
    <message>
        <source>a file of that name exists; an identity is never written over a file</source>
        <translation>その名前のファイルがあります。ID をファイルに上書きすることはありません</translation>
    </message>
    <message>
        <source>The identity was not saved:
%1

Cause: %2</source>
        <translation>ID は保存されませんでした:
%1

原因: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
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
    <name>halvane::PackDialog</name>
    <message>
        <source>Packing...</source>
        <translation>まとめています...</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>まとめています: %1</translation>
    </message>
    <message>
        <source>Unpacking...</source>
        <translation>展開しています...</translation>
    </message>
    <message>
        <source>Unpacking %1</source>
        <translation>展開しています: %1</translation>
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
    <message>
        <source>age encryption:</source>
        <translation>age の暗号化:</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>パスワード(&amp;W)</translation>
    </message>
    <message>
        <source>Encrypt age files with the password</source>
        <translation>age ファイルをパスワードで暗号化</translation>
    </message>
    <message>
        <source>&amp;Recipients</source>
        <translation>受信者(&amp;R)</translation>
    </message>
    <message>
        <source>Encrypt age files for the recipients</source>
        <translation>age ファイルを受信者向けに暗号化</translation>
    </message>
    <message>
        <source>New age files open with the identities of the people in the recipients file; no password is needed</source>
        <translation>新しい age ファイルは受信者ファイルにある人の ID で開きます。パスワードは不要です</translation>
    </message>
    <message>
        <source>Recipients file:</source>
        <translation>受信者ファイル:</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>Recipients file</source>
        <translation>受信者ファイル</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>選択(&amp;O)...</translation>
    </message>
    <message>
        <source>Choose the recipients file</source>
        <translation>受信者ファイルを選択</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>クリア(&amp;L)</translation>
    </message>
    <message>
        <source>Clear the recipients file</source>
        <translation>受信者ファイルをクリア</translation>
    </message>
    <message>
        <source>&amp;Identity files:</source>
        <translation>ID ファイル(&amp;I):</translation>
    </message>
    <message>
        <source>Identity files</source>
        <translation>ID ファイル</translation>
    </message>
    <message>
        <source>Tried first when age files are decrypted; a password is asked for only for files sealed with one</source>
        <translation>age ファイルの復号で最初に試されます。パスワードで封印されたファイルにのみパスワードを求めます</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message>
        <source>Add identity files</source>
        <translation>ID ファイルを追加</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>削除(&amp;M)</translation>
    </message>
    <message>
        <source>Remove the selected identity files</source>
        <translation>選択した ID ファイルを削除</translation>
    </message>
    <message>
        <source>Choose a recipients file</source>
        <translation>受信者ファイルの選択</translation>
    </message>
    <message>
        <source>Recipients files (*.txt *.pub authorized_keys);;All files (*)</source>
        <translation>受信者ファイル (*.txt *.pub authorized_keys);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>This recipients file cannot be used:
%1

Cause: %2</source>
        <translation>この受信者ファイルは使えません:
%1

原因: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>This identity file cannot be used:
%1

Cause: %2</source>
        <translation>この ID ファイルは使えません:
%1

原因: %2</translation>
    </message>
    <message>
        <source>&amp;Keyring for signed lists:</source>
        <translation>署名付きリストのキーリング(&amp;K):</translation>
    </message>
    <message>
        <source>Keyring for signed checksum lists</source>
        <translation>署名付きチェックサムリストのキーリング</translation>
    </message>
    <message>
        <source>Checksum files are verified only with a good OpenPGP signature by a key of this file (clear-signed, or LIST.asc, LIST.sig or LIST.gpg beside the list)</source>
        <translation>チェックサムファイルは、このファイルの鍵による有効な OpenPGP 署名がある場合にのみ検証されます（クリア署名、またはリストの隣の LIST.asc、LIST.sig、LIST.gpg）</translation>
    </message>
    <message>
        <source>Choo&amp;se...</source>
        <translation>選択(&amp;S)...</translation>
    </message>
    <message>
        <source>Choose the keyring</source>
        <translation>キーリングを選択</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>クリア(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the keyring</source>
        <translation>キーリングをクリア</translation>
    </message>
    <message>
        <source>Choose a keyring</source>
        <translation>キーリングを選択</translation>
    </message>
    <message>
        <source>Keyrings and keys (*.gpg *.kbx *.asc *.pgp *.key);;All files (*)</source>
        <translation>キーリングと鍵 (*.gpg *.kbx *.asc *.pgp *.key);;すべてのファイル (*)</translation>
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
    <message>
        <source>This text does not open with an identity: it needs the password.

%1</source>
        <translation>このテキストは ID では開けません。パスワードが必要です。

%1</translation>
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
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>GNU (sha256sum)</source>
        <translation>GNU (sha256sum)</translation>
    </message>
    <message>
        <source>BSD (sha256sum --tag)</source>
        <translation>BSD (sha256sum --tag)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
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
        <source>The password could not be kept in the desktop&apos;s secret store, so it will not be remembered.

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
    <message>
        <source>&amp;Pack...</source>
        <translation>1つのファイルにまとめる(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>鍵(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;More checksums...</source>
        <translation>その他のチェックサム(&amp;M)...</translation>
    </message>
    <message>
        <source>%1 does not open with an identity: it needs the password.

%2</source>
        <translation>%1 は ID では開けません。パスワードが必要です。

%2</translation>
    </message>
    <message>
        <source>%1 holds packed files and folders. Unpack it into a folder beside it?</source>
        <translation>%1 にはまとめられたファイルとフォルダーが入っています。隣のフォルダーに展開しますか?</translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted files hold packed files and folders. Unpack each into a folder beside it?</source>
        <translation>
            <numerusform>復号した %n 個のファイルにはまとめられたファイルとフォルダーが入っています。それぞれ隣のフォルダーに展開しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpack</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>%1: no folder could be made for it</source>
        <translation>%1: 展開先のフォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>%1: nothing was unpacked: %2</source>
        <translation>%1: 何も展開されませんでした: %2</translation>
    </message>
    <message>
        <source>%1: unpacked into %2</source>
        <translation>%1: %2 に展開しました</translation>
    </message>
    <message>
        <source>Add the files and folders to pack to the list first.</source>
        <translation>まず、まとめるファイルとフォルダーを一覧に追加してください。</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Pack into one file</source>
        <translation>1つのファイルにまとめる</translation>
    </message>
    <message>
        <source>Packed files (*.tar.age);;All Files (*)</source>
        <translation>まとめたファイル (*.tar.age);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>%1 exists. Packing never replaces a file: choose another name.</source>
        <translation>%1 は既に存在します。まとめる操作でファイルを置き換えることはありません。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Nothing was packed: %1</source>
        <translation>何もまとめられませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries packed into %1.</source>
        <translation>
            <numerusform>%n 個の項目を %1 にまとめました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_MoreChecksums</name>
    <message>
        <source>More checksums</source>
        <translation>その他のチェックサム</translation>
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
        <source>Computing checksums...</source>
        <translation>チェックサムを計算しています...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>すべてコピー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>ファイルを選択してください。</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>ファイルが見つかりません。</translation>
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
    <message>
        <source>Checking the signature...</source>
        <translation>署名を確認しています...</translation>
    </message>
    <message>
        <source>The checksum file is refused: its signature is not good.</source>
        <translation>チェックサムファイルは拒否されました: 署名が有効ではありません。</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>署名: %1</translation>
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
