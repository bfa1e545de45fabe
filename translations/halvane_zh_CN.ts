<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AgeCause</name>
    <message>
        <source>the file is damaged or was changed</source>
        <translation>文件已损坏或被修改</translation>
    </message>
    <message>
        <source>not an age file</source>
        <translation>不是 age 文件</translation>
    </message>
    <message>
        <source>made for a version of the age format other than v1</source>
        <translation>为 v1 以外版本的 age 格式而创建</translation>
    </message>
    <message>
        <source>not an age passphrase file (it is encrypted to age keys)</source>
        <translation>不是使用口令的 age 文件（它是为 age 密钥加密的）</translation>
    </message>
    <message>
        <source>wrong passphrase</source>
        <translation>口令错误</translation>
    </message>
    <message>
        <source>the file is cut short (its end is missing)</source>
        <translation>文件被截断（缺少结尾）</translation>
    </message>
    <message>
        <source>the file goes on after its end (extra data was added)</source>
        <translation>文件在结尾之后还有内容（被添加了数据）</translation>
    </message>
    <message>
        <source>the file is damaged or was changed (a passphrase file with other recipients)</source>
        <translation>文件已损坏或被修改（带有其他接收者的口令文件）</translation>
    </message>
    <message>
        <source>the ASCII armor is damaged or was changed</source>
        <translation>ASCII 封装已损坏或被修改</translation>
    </message>
    <message>
        <source>there is text after the end of the ASCII armor</source>
        <translation>ASCII 封装结束后还有文本</translation>
    </message>
    <message>
        <source>no random numbers</source>
        <translation>无法获得随机数</translation>
    </message>
    <message>
        <source>the payload key could not be derived</source>
        <translation>无法派生数据密钥</translation>
    </message>
    <message>
        <source>the work factor must be at least 1</source>
        <translation>工作因子必须至少为 1</translation>
    </message>
    <message>
        <source>the work factor %1 is above %2</source>
        <translation>工作因子 %1 超过了 %2</translation>
    </message>
    <message>
        <source>the key for work factor %1 could not be computed (not enough memory?)</source>
        <translation>无法计算工作因子 %1 的密钥（内存不足？）</translation>
    </message>
    <message>
        <source>the header size changed</source>
        <translation>文件头大小已改变</translation>
    </message>
    <message>
        <source>the encryption failed</source>
        <translation>加密失败</translation>
    </message>
    <message>
        <source>the header MAC could not be computed</source>
        <translation>无法计算文件头的 MAC</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>no identity matched</source>
        <translation>没有匹配的身份</translation>
    </message>
    <message>
        <source>the file is sealed with a passphrase</source>
        <translation>该文件以口令密封</translation>
    </message>
    <message>
        <source>the identity file is sealed with a passphrase</source>
        <translation>身份文件以口令密封</translation>
    </message>
    <message>
        <source>the file exists already (it is not overwritten)</source>
        <translation>文件已存在（不会被覆盖）</translation>
    </message>
    <message>
        <source>a key could not be computed</source>
        <translation>无法计算密钥</translation>
    </message>
    <message>
        <source>the OpenSSH private key is damaged</source>
        <translation>OpenSSH 私钥已损坏</translation>
    </message>
    <message>
        <source>RSA keys need at least %1 bits; this one has %2</source>
        <translation>RSA 密钥至少需要 %1 位；此密钥只有 %2 位</translation>
    </message>
</context>
<context>
    <name>BatchLog</name>
    <message>
        <source>Hex: Enabled</source>
        <translation>Hex：已启用</translation>
    </message>
    <message>
        <source>Hex: Disabled</source>
        <translation>Hex：已禁用</translation>
    </message>
    <message>
        <source>%1 succeeded, %2 failed, %3 skipped</source>
        <translation>成功 %1 个，失败 %2 个，跳过 %3 个</translation>
    </message>
    <message numerus="yes">
        <source>%n unencrypted backups (_bak_) remain beside the encrypted files; they are not protected.</source>
        <translation>
            <numerusform>%n 个未加密的备份（_bak_）留在加密文件旁边；它们不受保护。</numerusform>
        </translation>
    </message>
    <message>
        <source>Algorithm: %1</source>
        <translation>算法：%1</translation>
    </message>
    <message>
        <source>Encrypting %1...</source>
        <translation>正在加密 %1...</translation>
    </message>
    <message>
        <source>Decrypting %1...</source>
        <translation>正在解密 %1...</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8; process it with halvane-cli</source>
        <translation>文件名不是有效的 UTF-8；请用 halvane-cli 处理</translation>
    </message>
    <message>
        <source>File not found... %1</source>
        <translation>未找到文件... %1</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes: %1</source>
        <translation>无法读取文件属性：%1</translation>
    </message>
    <message>
        <source>Encrypting folder... %1</source>
        <translation>正在加密文件夹... %1</translation>
    </message>
    <message>
        <source>Decrypting folder... %1</source>
        <translation>正在解密文件夹... %1</translation>
    </message>
    <message numerus="yes">
        <source>Folder contains %n files</source>
        <translation>
            <numerusform>文件夹包含 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Error... Unable to read folder %1</source>
        <translation>错误... 无法读取文件夹 %1</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>文件 %1</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>输入：%1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>Error... Unsupported algorithm!</source>
        <translation>错误... 不支持的算法！</translation>
    </message>
    <message>
        <source>the data does not fill whole blocks</source>
        <translation>数据没有填满整块</translation>
    </message>
    <message>
        <source>not encrypted with this algorithm and Hex setting</source>
        <translation>不是用此算法和此 Hex 设置加密的</translation>
    </message>
    <message>
        <source>Error... Wrong password!</source>
        <translation>错误... 密码错误！</translation>
    </message>
    <message>
        <source>another password or algorithm (the padding does not match)</source>
        <translation>密码或算法不同（填充不匹配）</translation>
    </message>
    <message>
        <source>writing the output failed: %1</source>
        <translation>写入输出失败：%1</translation>
    </message>
    <message>
        <source>writing the output failed (disk full, size limit or I/O error)</source>
        <translation>写入输出失败（磁盘已满、大小限制或 I/O 错误）</translation>
    </message>
    <message>
        <source>the path is longer than %1 bytes</source>
        <translation>路径超过 %1 字节</translation>
    </message>
    <message>
        <source>the cipher engine failed with code %1</source>
        <translation>加密引擎失败，代码 %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>another program replaced %1 during the job</source>
        <translation>处理期间另一个程序替换了%1</translation>
    </message>
    <message>
        <source>cannot check %1: %2</source>
        <translation>无法检查%1：%2</translation>
    </message>
    <message>
        <source>Error... Unable to process file!</source>
        <translation>错误... 无法处理文件！</translation>
    </message>
    <message>
        <source>Format: age (scrypt)</source>
        <translation>格式：age (scrypt)</translation>
    </message>
    <message>
        <source>Format: age (public keys)</source>
        <translation>格式：age (公钥)</translation>
    </message>
    <message>
        <source>the batch was stopped; the file was left as it was</source>
        <translation>处理已停止；文件保持原样</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>an unexpected failure</source>
        <translation>意外的故障</translation>
    </message>
    <message>
        <source>; could not remove %1</source>
        <translation>；无法删除 %1</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>；原文件保留为 %1</translation>
    </message>
    <message>
        <source>Skipped... the temporary output of another run</source>
        <translation>已跳过... 另一次运行的临时输出</translation>
    </message>
    <message>
        <source>a symbolic link: process the file it leads to, or use an output folder</source>
        <translation>符号链接：请处理它指向的文件，或使用输出文件夹</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes</source>
        <translation>无法读取文件属性</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>being processed by another run</source>
        <translation>正在被另一次运行处理</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>无法锁定文件</translation>
    </message>
    <message>
        <source>Skipped... a temporary file left by a run that was stopped (halvane-cli --clean-up lists and removes such files)</source>
        <translation>已跳过... 已停止的运行留下的临时文件（halvane-cli --clean-up 可列出并删除此类文件）</translation>
    </message>
    <message>
        <source>another program replaced the file meanwhile</source>
        <translation>另一个程序在此期间替换了该文件</translation>
    </message>
    <message>
        <source>Skipped... already encrypted (age)</source>
        <translation>已跳过... 已加密（age）</translation>
    </message>
    <message>
        <source>Skipped... %1</source>
        <translation>已跳过... %1</translation>
    </message>
    <message>
        <source>Skipped... already processed in this batch</source>
        <translation>已跳过... 已在本批次中处理</translation>
    </message>
    <message>
        <source>cannot create the output folder</source>
        <translation>无法创建输出文件夹</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>备份：%1</translation>
    </message>
    <message>
        <source>all 999 numbered names are taken</source>
        <translation>999 个编号名称均已占用</translation>
    </message>
    <message>
        <source>cannot create the output</source>
        <translation>无法创建输出</translation>
    </message>
    <message>
        <source>Encrypting file...</source>
        <translation>正在加密文件...</translation>
    </message>
    <message>
        <source>Decrypting file...</source>
        <translation>正在解密文件...</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>输出：%1</translation>
    </message>
    <message numerus="yes">
        <source>Warning... %n other hard link(s) keep the old content</source>
        <translation>
            <numerusform>警告... 另外 %n 个硬链接仍保留旧内容</numerusform>
        </translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Warning... %1</source>
        <translation>警告... %1</translation>
    </message>
    <message>
        <source>Warning... the backup %1 is kept although backups are off</source>
        <translation>警告... 虽然备份已关闭，备份 %1 仍被保留</translation>
    </message>
    <message>
        <source>Cause: this algorithm cannot tell a wrong password, so the original is kept</source>
        <translation>原因：此算法无法识别错误的密码，因此保留原文件</translation>
    </message>
    <message>
        <source>backup name too long</source>
        <translation>备份名称过长</translation>
    </message>
    <message>
        <source>cannot make the backup</source>
        <translation>无法创建备份</translation>
    </message>
    <message>
        <source>all 999 numbered backup names are taken</source>
        <translation>999 个编号备份名称均已占用</translation>
    </message>
    <message>
        <source>cannot make the backup: %1; could not remove %2</source>
        <translation>无法创建备份：%1；无法删除 %2</translation>
    </message>
    <message>
        <source>cannot set the output&apos;s permissions</source>
        <translation>无法设置输出的权限</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>无法写入输出</translation>
    </message>
    <message>
        <source>the temporary output</source>
        <translation>临时输出</translation>
    </message>
    <message>
        <source>another program took the output name meanwhile</source>
        <translation>另一个程序在此期间占用了输出名称</translation>
    </message>
    <message>
        <source>cannot name the output</source>
        <translation>无法为输出命名</translation>
    </message>
    <message>
        <source>cannot remove the temporary name %1: %2</source>
        <translation>无法删除临时名称 %1：%2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>该文件</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>cannot give the original its backup name: %1; it is kept as %2</source>
        <translation>无法给原文件设置备份名称：%1；它保留为 %2</translation>
    </message>
    <message>
        <source> (the placeholder %1 is left)</source>
        <translation>（占位文件 %1 仍留着）</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read, the backup %1 as it is now (kept)</source>
        <translation>文件在处理期间发生了变化；输出包含读取时的内容，备份 %1 包含当前内容（已保留）</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read</source>
        <translation>文件在处理期间发生了变化；输出包含读取时的内容</translation>
    </message>
    <message>
        <source>cannot write the folder to disk: %1; the backup %2 is kept</source>
        <translation>无法将文件夹写入磁盘：%1；备份 %2 已保留</translation>
    </message>
    <message>
        <source>cannot write the output to disk: %1; the backup %2 is kept</source>
        <translation>无法将输出写入磁盘：%1；备份 %2 已保留</translation>
    </message>
    <message>
        <source>the backup %1 is kept: another output could not be written to disk</source>
        <translation>备份 %1 已保留：另一个输出无法写入磁盘</translation>
    </message>
    <message>
        <source>the batch was stopped before the output was written to disk; the backup %1 is kept</source>
        <translation>输出写入磁盘前处理已停止；备份 %1 已保留</translation>
    </message>
    <message>
        <source>the backup %1 was replaced by another program; it is kept</source>
        <translation>备份 %1 已被另一个程序替换；已保留</translation>
    </message>
    <message>
        <source>cannot check the backup %1: %2; it is kept</source>
        <translation>无法检查备份 %1：%2；已保留</translation>
    </message>
    <message>
        <source>cannot delete the backup %1: %2</source>
        <translation>无法删除备份 %1：%2</translation>
    </message>
    <message>
        <source>Delete: %1</source>
        <translation>删除：%1</translation>
    </message>
</context>
<context>
    <name>ChecksumExport</name>
    <message>
        <source>Computing %1 checksum...</source>
        <translation>正在计算 %1 校验和...</translation>
    </message>
    <message>
        <source>Unable to save file!</source>
        <translation>无法保存文件！</translation>
    </message>
    <message>
        <source>File has been saved successfully.</source>
        <translation>文件已成功保存。</translation>
    </message>
</context>
<context>
    <name>ChecksumVerify</name>
    <message>
        <source>OK</source>
        <translation>正确</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>nothing to check</source>
        <translation>无可检查</translation>
    </message>
    <message>
        <source>digest not supported</source>
        <translation>不支持的摘要</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <translation>%1 个正确</translation>
    </message>
    <message>
        <source>%1 FAILED</source>
        <translation>%1 个失败</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 个缺失</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 个无法读取</translation>
    </message>
    <message>
        <source>%1 with nothing to check</source>
        <translation>%1 个无可检查</translation>
    </message>
    <message>
        <source>%1 with a digest not supported</source>
        <translation>%1 个摘要不受支持</translation>
    </message>
    <message numerus="yes">
        <source>%Ln improperly formatted lines</source>
        <translation>
            <numerusform>%Ln 行格式不正确</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CryptOptions</name>
    <message>
        <source>Please enter a password!</source>
        <translation>请输入密码！</translation>
    </message>
    <message>
        <source>Password and confirm password do not match.</source>
        <translation>密码和确认密码不一致。</translation>
    </message>
</context>
<context>
    <name>ListSignature</name>
    <message>
        <source>it is larger than %1 MiB, too large to check its signature</source>
        <translation>大于 %1 MiB，太大，无法检查其签名</translation>
    </message>
    <message>
        <source>good (%1)</source>
        <translation>有效 (%1)</translation>
    </message>
    <message>
        <source>libsodium cannot be used</source>
        <translation>无法使用 libsodium</translation>
    </message>
    <message>
        <source>not a minisign public key (an &quot;untrusted comment:&quot; line and the key)</source>
        <translation>不是 minisign 公钥（一行 &quot;untrusted comment:&quot; 和密钥）</translation>
    </message>
    <message>
        <source>the key is not 42 bytes of base64</source>
        <translation>密钥不是 42 字节的 base64</translation>
    </message>
    <message>
        <source>the key is not an Ed25519 key (&quot;Ed&quot;)</source>
        <translation>密钥不是 Ed25519 密钥（&quot;Ed&quot;）</translation>
    </message>
    <message>
        <source>not a minisign signature (&quot;untrusted comment:&quot;, the signature, &quot;trusted comment:&quot; and the global signature)</source>
        <translation>不是 minisign 签名（&quot;untrusted comment:&quot;、签名、&quot;trusted comment:&quot; 和全局签名）</translation>
    </message>
    <message>
        <source>the signature is not 74 bytes of base64</source>
        <translation>签名不是 74 字节的 base64</translation>
    </message>
    <message>
        <source>the signature is neither &quot;Ed&quot; nor &quot;ED&quot;</source>
        <translation>签名既不是 &quot;Ed&quot; 也不是 &quot;ED&quot;</translation>
    </message>
    <message>
        <source>the global signature is not 64 bytes of base64</source>
        <translation>全局签名不是 64 字节的 base64</translation>
    </message>
    <message>
        <source>cannot be checked (libsodium cannot be used)</source>
        <translation>无法检查（无法使用 libsodium）</translation>
    </message>
    <message>
        <source>unknown key (signed by key ID %1, not by the minisign key %2)</source>
        <translation>未知密钥（由密钥 ID %1 签名，而非 minisign 密钥 %2）</translation>
    </message>
    <message>
        <source>cannot be checked (BLAKE2b failed)</source>
        <translation>无法检查（BLAKE2b 失败）</translation>
    </message>
    <message>
        <source>bad (the list is not the text that was signed: changed, or another file&apos;s)</source>
        <translation>无效（列表不是被签名的文本：已更改，或属于另一个文件）</translation>
    </message>
    <message>
        <source>bad (the trusted comment was changed)</source>
        <translation>无效（可信注释已被更改）</translation>
    </message>
    <message>
        <source>minisign key %1</source>
        <translation>minisign 密钥 %1</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed, or too old to check OpenPGP signatures</source>
        <translation>未安装 GnuPG (gpg)，或版本太旧，无法检查 OpenPGP 签名</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1：无法读取：%2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1：不是普通文件</translation>
    </message>
    <message>
        <source>cannot make a GnuPG folder in %1: %2</source>
        <translation>无法在 %1 中创建 GnuPG 文件夹：%2</translation>
    </message>
    <message>
        <source>GPGME cannot be used</source>
        <translation>无法使用 GPGME</translation>
    </message>
    <message>
        <source>GnuPG cannot be used: %1</source>
        <translation>无法使用 GnuPG：%1</translation>
    </message>
    <message>
        <source>%1: the keys cannot be read: %2</source>
        <translation>%1：无法读取密钥：%2</translation>
    </message>
    <message>
        <source>%1: holds no OpenPGP key</source>
        <translation>%1：不包含 OpenPGP 密钥</translation>
    </message>
    <message>
        <source>cannot be checked (made with a key that is not for signing: %1)</source>
        <translation>无法检查（由非签名用途的密钥生成：%1）</translation>
    </message>
    <message>
        <source>unknown key (%1 is not in the keyring)</source>
        <translation>未知密钥（%1 不在密钥环中）</translation>
    </message>
    <message>
        <source>expired key (%1)</source>
        <translation>密钥已过期 (%1)</translation>
    </message>
    <message>
        <source>expired signature (%1)</source>
        <translation>签名已过期 (%1)</translation>
    </message>
    <message>
        <source>revoked key (%1)</source>
        <translation>密钥已吊销 (%1)</translation>
    </message>
    <message>
        <source>cannot be checked (%1)</source>
        <translation>无法检查 (%1)</translation>
    </message>
    <message>
        <source>missing (%1 holds no OpenPGP signature)</source>
        <translation>缺失（%1 不包含 OpenPGP 签名）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>cannot be checked (the list holds more than one signed text)</source>
        <translation>无法检查（列表包含多段签名文本）</translation>
    </message>
    <message>
        <source>cannot be checked (the clear-signed text cannot be read: %1)</source>
        <translation>无法检查（无法读取明文签名文本：%1）</translation>
    </message>
    <message>
        <source>missing (standard input is not clear-signed)</source>
        <translation>缺失（标准输入未经明文签名）</translation>
    </message>
    <message>
        <source>missing (the list is not clear-signed, and no %1.asc, .sig or .gpg is beside it)</source>
        <translation>缺失（列表未经明文签名，旁边也没有 %1.asc、.sig 或 .gpg）</translation>
    </message>
    <message>
        <source>cannot be checked (%1: %2)</source>
        <translation>无法检查（%1：%2）</translation>
    </message>
    <message>
        <source>missing (no .minisig beside standard input)</source>
        <translation>缺失（标准输入旁没有 .minisig）</translation>
    </message>
    <message>
        <source>missing (no %1 beside the list)</source>
        <translation>缺失（列表旁没有 %1）</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>the tar writer failed</source>
        <translation>tar 写入失败</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be packed</source>
        <translation>
            <numerusform>有 %n 个条目无法打包</numerusform>
        </translation>
    </message>
    <message>
        <source>the tar reader failed</source>
        <translation>tar 读取失败</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>a socket cannot be packed</source>
        <translation>无法打包套接字</translation>
    </message>
    <message>
        <source>the file was replaced while it was packed</source>
        <translation>打包期间文件被替换</translation>
    </message>
    <message>
        <source>the link was changed while it was packed</source>
        <translation>打包期间链接被更改</translation>
    </message>
    <message>
        <source>reading failed, the rest of the file is zeros: %1</source>
        <translation>读取失败,文件其余部分为零: %1</translation>
    </message>
    <message>
        <source>the file became shorter while it was packed; the rest is zeros</source>
        <translation>打包期间文件变短;其余部分为零</translation>
    </message>
    <message>
        <source>the archive needs a file name</source>
        <translation>归档需要文件名</translation>
    </message>
    <message>
        <source>%1 exists; it is not replaced</source>
        <translation>%1 已存在;不会被替换</translation>
    </message>
    <message>
        <source>not a tar archive, or a damaged one: %1</source>
        <translation>不是 tar 归档,或已损坏: %1</translation>
    </message>
    <message>
        <source>a hard link to %1, which is no file of the archive</source>
        <translation>指向 %1 的硬链接,而它不是归档中的文件</translation>
    </message>
    <message>
        <source>device files, fifos and sockets are not unpacked</source>
        <translation>设备文件、FIFO 和套接字不会被解包</translation>
    </message>
    <message>
        <source>it lies beneath the symbolic link %1</source>
        <translation>位于符号链接 %1 之下</translation>
    </message>
    <message>
        <source>it lies beneath the file %1</source>
        <translation>位于文件 %1 之下</translation>
    </message>
    <message>
        <source>the archive holds this name twice</source>
        <translation>归档中此名称出现了两次</translation>
    </message>
    <message>
        <source>the archive holds more entries than the disk has room for</source>
        <translation>归档中的条目多于磁盘可容纳的数量</translation>
    </message>
    <message>
        <source>the archive needs more room than the disk has</source>
        <translation>归档所需空间超过磁盘可用空间</translation>
    </message>
    <message>
        <source>the name is taken in the folder; nothing was replaced</source>
        <translation>文件夹中已有此名称;未替换任何内容</translation>
    </message>
    <message>
        <source>an entry without a name</source>
        <translation>没有名称的条目</translation>
    </message>
    <message>
        <source>an absolute name</source>
        <translation>绝对名称</translation>
    </message>
    <message>
        <source>a name that leads out of the folder (&quot;..&quot;)</source>
        <translation>指向文件夹之外的名称 (&quot;..&quot;)</translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>The word list %1 is missing or damaged.</source>
        <translation>单词表 %1 缺失或已损坏。</translation>
    </message>
    <message>
        <source>The number of words must be between %1 and %2.</source>
        <translation>单词数必须介于 %1 和 %2 之间。</translation>
    </message>
    <message>
        <source>No random numbers could be had from the system.</source>
        <translation>无法从系统获取随机数。</translation>
    </message>
    <message>
        <source>The length must be between %1 and %2 characters.</source>
        <translation>长度必须介于 %1 到 %2 个字符之间。</translation>
    </message>
    <message>
        <source>Choose at least one kind of character.</source>
        <translation>请至少选择一种字符类型。</translation>
    </message>
</context>
<context>
    <name>PasswordStrength</name>
    <message>
        <source>Add another word or two. Uncommon words are better.</source>
        <translation>再添加一两个单词。不常见的单词更好。</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>避免重复的单词和字符。</translation>
    </message>
    <message>
        <source>A single common word is easy to guess.</source>
        <translation>单个常用单词很容易被猜到。</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>用“@”代替“a”这类可预测的替换帮助不大。</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>全部大写几乎和全部小写一样容易被猜到。</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>首字母大写帮助不大。</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>避免使用连续的字符序列。</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>简短的键盘排列模式很容易被猜到。</translation>
    </message>
    <message>
        <source>Avoid recent years and dates.</source>
        <translation>避免使用最近的年份和日期。</translation>
    </message>
    <message>
        <source>Short passwords are easy to guess: use a few uncommon words.</source>
        <translation>短密码很容易被猜到：请使用几个不常见的单词。</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>不到1秒</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>几个世纪</translation>
    </message>
    <message>
        <source>Very weak: could be guessed in %1</source>
        <translation>非常弱：可能在%1内被猜到</translation>
    </message>
    <message>
        <source>Weak: could be guessed in %1</source>
        <translation>弱：可能在%1内被猜到</translation>
    </message>
    <message>
        <source>Fair: could be guessed in %1</source>
        <translation>一般：可能在%1内被猜到</translation>
    </message>
    <message>
        <source>Strong: could be guessed in %1</source>
        <translation>强：可能在%1内被猜到</translation>
    </message>
    <message>
        <source>Very strong</source>
        <translation>非常强</translation>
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
            <numerusform>%n个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分钟</numerusform>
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
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>there is no event loop to wait for the secret store in</source>
        <translation>没有可用于等待密钥环的事件循环</translation>
    </message>
    <message>
        <source>another request to the secret store is waiting</source>
        <translation>另一个对密钥环的请求正在等待</translation>
    </message>
    <message>
        <source>the secret store has not answered an earlier request</source>
        <translation>密钥环未响应之前的请求</translation>
    </message>
    <message>
        <source>the wait for the secret store was cut short</source>
        <translation>等待密钥环被中断</translation>
    </message>
    <message>
        <source>the secret store did not answer within %1 s</source>
        <translation>密钥环未在 %1 秒内响应</translation>
    </message>
    <message>
        <source>the secret store has no default keyring, and creating one would need an answer from the user</source>
        <translation>密钥环服务没有默认密钥环,创建一个需要用户应答</translation>
    </message>
    <message>
        <source>the secret store refused</source>
        <translation>密钥环拒绝了请求</translation>
    </message>
    <message>
        <source>no secret store</source>
        <translation>没有密钥环</translation>
    </message>
</context>
<context>
    <name>TextCrypt</name>
    <message>
        <source>Please enter a text to encrypt!</source>
        <translation>请输入要加密的文本！</translation>
    </message>
    <message>
        <source>Please enter a text to decrypt!</source>
        <translation>请输入要解密的文本！</translation>
    </message>
    <message>
        <source>Please enter a password!</source>
        <translation>请输入密码！</translation>
    </message>
    <message>
        <source>Password and confirm password does not match.</source>
        <translation>密码和确认密码不一致。</translation>
    </message>
    <message>
        <source>Unsupported algorithm.</source>
        <translation>不支持的算法。</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>Unable to encrypt text.</source>
        <translation>无法加密文本。</translation>
    </message>
    <message>
        <source>Unable to decrypt text.</source>
        <translation>无法解密文本。</translation>
    </message>
</context>
<context>
    <name>halvane::CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>大写锁定已打开</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumPanel</name>
    <message>
        <source>%1 checksum</source>
        <translation>%1 校验和</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh %1</source>
        <translation>刷新 %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>复制 %1</translation>
    </message>
    <message>
        <source>Refresh all</source>
        <translation>全部刷新</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>验证：</translation>
    </message>
    <message>
        <source>Verify value</source>
        <translation>验证值</translation>
    </message>
    <message>
        <source>A checksum to compare with the five above</source>
        <translation>用于与上面五项比较的校验和</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>正在计算校验和...</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>请选择一个文件！</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>未找到文件！</translation>
    </message>
    <message>
        <source>Please enter a text!</source>
        <translation>请输入文本！</translation>
    </message>
    <message>
        <source>%1: the digest of %2 is not supported (%3)</source>
        <translation>%1：不支持 %2 中的摘要 (%3)</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>正在检查 %1...</translation>
    </message>
    <message>
        <source>%1: OK (%2)</source>
        <translation>%1：OK (%2)</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1：失败 (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1：无法读取 (%2)</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumVerify</name>
    <message>
        <source>Please enter a checksum to verify!</source>
        <translation>请输入要验证的校验和！</translation>
    </message>
    <message>
        <source>Valid %1 checksum!</source>
        <translation>%1 校验和有效！</translation>
    </message>
    <message>
        <source>Checksum is not found!</source>
        <translation>未找到校验和！</translation>
    </message>
</context>
<context>
    <name>halvane::FileListModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
</context>
<context>
    <name>halvane::FileListView</name>
    <message>
        <source>Drop files and folders here, or press Ctrl+D to add files.</source>
        <translation>将文件和文件夹拖放到此处，或按 Ctrl+D 添加文件。</translation>
    </message>
</context>
<context>
    <name>halvane::FilesTab</name>
    <message>
        <source>Encrypt </source>
        <translation>加密 </translation>
    </message>
    <message>
        <source>Encrypt files (F7)</source>
        <translation>加密文件 (F7)</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>解密</translation>
    </message>
    <message>
        <source>Decrypt files (F8)</source>
        <translation>解密文件 (F8)</translation>
    </message>
    <message>
        <source>Add files (Ctrl+D)</source>
        <translation>添加文件 (Ctrl+D)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>粘贴 (Ctrl+V)</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>校验和 (F3)</translation>
    </message>
    <message>
        <source>Remove (Del)</source>
        <translation>移除 (Del)</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>校验和</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>文件列表</translation>
    </message>
    <message>
        <source>Files: 0</source>
        <translation>文件：0</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>粘贴(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>全选(&amp;A)	Ctrl+A</translation>
    </message>
    <message>
        <source>Add &amp;files</source>
        <translation>添加文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Encrypt	F7</source>
        <translation>加密(&amp;E)	F7</translation>
    </message>
    <message>
        <source>&amp;Decrypt	F8</source>
        <translation>解密(&amp;D)	F8</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>属性(&amp;O)</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Pac&amp;k into one file...</source>
        <translation>打包为一个文件(&amp;K)...</translation>
    </message>
</context>
<context>
    <name>halvane::GeneratorDialog</name>
    <message>
        <source>Generate password</source>
        <translation>生成密码</translation>
    </message>
    <message>
        <source>Made of</source>
        <translation>组成方式</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>单词(&amp;W)</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>字符(&amp;H)</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>单词数</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Hyphen (-)</source>
        <translation>连字符 (-)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Period (.)</source>
        <translation>句点 (.)</translation>
    </message>
    <message>
        <source>Underscore (_)</source>
        <translation>下划线 (_)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>逗号 (,)</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>字符数</translation>
    </message>
    <message>
        <source>&amp;a-z</source>
        <translation>&amp;a-z</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>小写字母</translation>
    </message>
    <message>
        <source>A-&amp;Z</source>
        <translation>A-&amp;Z</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>大写字母</translation>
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
        <translation>符号</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <translation>数量(&amp;O)：</translation>
    </message>
    <message>
        <source>S&amp;eparator:</source>
        <translation>分隔符(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>长度(&amp;L)：</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translation>生成的密码</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>使用(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>Copy the password; the clipboard is cleared after %n seconds</source>
        <translation>
            <numerusform>复制密码；剪贴板将在 %n 秒后清空</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Regenerate</source>
        <translation>重新生成(&amp;R)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No password could be made: %1</source>
        <translation>无法生成密码：%1</translation>
    </message>
    <message>
        <source>Entropy: %1 bits</source>
        <translation>熵：%1 位</translation>
    </message>
</context>
<context>
    <name>halvane::IdentityPassphraseDialog</name>
    <message>
        <source>Identity file passphrase</source>
        <translation>身份文件口令</translation>
    </message>
    <message>
        <source>The identity file %1 is sealed with a passphrase. Enter it to use the file.</source>
        <translation>身份文件 %1 以口令密封。请输入口令以使用该文件。</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>口令错误。请重试。</translation>
    </message>
    <message>
        <source>&amp;Passphrase:</source>
        <translation>口令(&amp;P)：</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>口令</translation>
    </message>
</context>
<context>
    <name>halvane::JobKeys</name>
    <message>
        <source>The recipients file cannot be used:
%1

Cause: %2</source>
        <translation>无法使用接收者文件：
%1

原因：%2</translation>
    </message>
    <message>
        <source>New age files are set to be encrypted for recipients, but no recipients file is chosen. Choose one in the Settings tab.</source>
        <translation>新的 age 文件设为为接收者加密，但尚未选择接收者文件。请在“设置”选项卡中选择一个。</translation>
    </message>
</context>
<context>
    <name>halvane::KeysDialog</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>The identity file cannot be used:
%1

Cause: %2</source>
        <translation>无法使用身份文件：
%1

原因：%2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>An identity opens the age files encrypted for its public key. Give the public key to the people who encrypt files for you; keep the identity file to yourself.</source>
        <translation>身份可以打开为其公钥加密的 age 文件。把公钥交给为你加密文件的人；身份文件请自己保管。</translation>
    </message>
    <message>
        <source>&amp;New identity...</source>
        <translation>新建身份(&amp;N)...</translation>
    </message>
    <message>
        <source>New identity</source>
        <translation>新建身份</translation>
    </message>
    <message>
        <source>Public key of a &amp;file...</source>
        <translation>文件的公钥(&amp;F)...</translation>
    </message>
    <message>
        <source>Public key of an identity file</source>
        <translation>身份文件的公钥</translation>
    </message>
    <message>
        <source>&amp;Identity file:</source>
        <translation>身份文件(&amp;I)：</translation>
    </message>
    <message>
        <source>Identity file</source>
        <translation>身份文件</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>公钥(&amp;K)：</translation>
    </message>
    <message>
        <source>Public key</source>
        <translation>公钥</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the public key</source>
        <translation>复制公钥</translation>
    </message>
    <message>
        <source>Save the new identity</source>
        <translation>保存新身份</translation>
    </message>
    <message>
        <source>Identity files (*.txt);;All files (*)</source>
        <translation>身份文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>No new identity could be made.

Cause: %1</source>
        <translation>无法创建新身份。

原因：%1</translation>
    </message>
    <message>
        <source>a file of that name exists; an identity is never written over a file</source>
        <translation>已有同名文件；身份绝不会覆盖文件</translation>
    </message>
    <message>
        <source>The identity was not saved:
%1

Cause: %2</source>
        <translation>身份未保存：
%1

原因：%2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>halvane::PackDialog</name>
    <message>
        <source>Packing...</source>
        <translation>正在打包...</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>正在打包 %1</translation>
    </message>
    <message>
        <source>Unpacking...</source>
        <translation>正在解包...</translation>
    </message>
    <message>
        <source>Unpacking %1</source>
        <translation>正在解包 %1</translation>
    </message>
</context>
<context>
    <name>halvane::PasswordField</name>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
</context>
<context>
    <name>halvane::SettingsTab</name>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (默认)</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>算法：</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>算法</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>文件格式：</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>age (authenticated)</source>
        <translation>age（带认证）</translation>
    </message>
    <message>
        <source>age files carry a salt and an integrity check, and open with the age tool; decryption reads both formats</source>
        <translation>age 文件带有盐值和完整性校验，可用 age 工具打开；解密时两种格式均可读取</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>输出文件夹：</translation>
    </message>
    <message>
        <source>Select output folder before processing</source>
        <translation>处理前选择输出文件夹</translation>
    </message>
    <message>
        <source>Use original folder as output folder</source>
        <translation>使用原文件夹作为输出文件夹</translation>
    </message>
    <message>
        <source>Hex encode output data</source>
        <translation>以十六进制编码输出数据</translation>
    </message>
    <message>
        <source>Backup original files</source>
        <translation>备份原始文件</translation>
    </message>
    <message>
        <source>Display horizontal scrollbar in text fields</source>
        <translation>在文本框中显示水平滚动条</translation>
    </message>
    <message>
        <source>Changes of the algorithm, output folder, hex and backup take effect the next time Halvane starts. The file format applies at once.</source>
        <translation>对算法、输出文件夹、十六进制编码和备份的更改将在下次启动 Halvane 时生效。文件格式的更改立即生效。</translation>
    </message>
    <message>
        <source>age encryption:</source>
        <translation>age 加密：</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>密码(&amp;W)</translation>
    </message>
    <message>
        <source>Encrypt age files with the password</source>
        <translation>用密码加密 age 文件</translation>
    </message>
    <message>
        <source>&amp;Recipients</source>
        <translation>接收者(&amp;R)</translation>
    </message>
    <message>
        <source>Encrypt age files for the recipients</source>
        <translation>为接收者加密 age 文件</translation>
    </message>
    <message>
        <source>New age files open with the identities of the people in the recipients file; no password is needed</source>
        <translation>新的 age 文件用接收者文件中各人的身份打开；无需密码</translation>
    </message>
    <message>
        <source>Recipients file:</source>
        <translation>接收者文件：</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Recipients file</source>
        <translation>接收者文件</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>选择(&amp;O)...</translation>
    </message>
    <message>
        <source>Choose the recipients file</source>
        <translation>选择接收者文件</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <source>Clear the recipients file</source>
        <translation>清除接收者文件</translation>
    </message>
    <message>
        <source>&amp;Identity files:</source>
        <translation>身份文件(&amp;I)：</translation>
    </message>
    <message>
        <source>Identity files</source>
        <translation>身份文件</translation>
    </message>
    <message>
        <source>Tried first when age files are decrypted; a password is asked for only for files sealed with one</source>
        <translation>解密 age 文件时先尝试它们；只有以密码密封的文件才需要密码</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <source>Add identity files</source>
        <translation>添加身份文件</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>移除(&amp;M)</translation>
    </message>
    <message>
        <source>Remove the selected identity files</source>
        <translation>移除所选身份文件</translation>
    </message>
    <message>
        <source>Choose a recipients file</source>
        <translation>选择接收者文件</translation>
    </message>
    <message>
        <source>Recipients files (*.txt *.pub authorized_keys);;All files (*)</source>
        <translation>接收者文件 (*.txt *.pub authorized_keys);;所有文件 (*)</translation>
    </message>
    <message>
        <source>This recipients file cannot be used:
%1

Cause: %2</source>
        <translation>无法使用此接收者文件：
%1

原因：%2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>This identity file cannot be used:
%1

Cause: %2</source>
        <translation>无法使用此身份文件：
%1

原因：%2</translation>
    </message>
    <message>
        <source>&amp;Keyring for signed lists:</source>
        <translation>签名列表的密钥环(&amp;K):</translation>
    </message>
    <message>
        <source>Keyring for signed checksum lists</source>
        <translation>签名校验和列表的密钥环</translation>
    </message>
    <message>
        <source>Checksum files are verified only with a good OpenPGP signature by a key of this file (clear-signed, or LIST.asc, LIST.sig or LIST.gpg beside the list)</source>
        <translation>仅当校验和文件带有此文件中密钥的有效 OpenPGP 签名时才进行校验（明文签名，或列表旁的 LIST.asc、LIST.sig、LIST.gpg）</translation>
    </message>
    <message>
        <source>Choo&amp;se...</source>
        <translation>选择(&amp;S)...</translation>
    </message>
    <message>
        <source>Choose the keyring</source>
        <translation>选择密钥环</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>清除(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the keyring</source>
        <translation>清除密钥环</translation>
    </message>
    <message>
        <source>Choose a keyring</source>
        <translation>选择密钥环</translation>
    </message>
    <message>
        <source>Keyrings and keys (*.gpg *.kbx *.asc *.pgp *.key);;All files (*)</source>
        <translation>密钥环和密钥 (*.gpg *.kbx *.asc *.pgp *.key);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>halvane::StrengthBar</name>
    <message>
        <source>Password strength</source>
        <translation>密码强度</translation>
    </message>
    <message>
        <source>Weak password</source>
        <translation>弱密码</translation>
    </message>
    <message>
        <source>This password could be guessed in %1. Encrypt anyway?</source>
        <translation>此密码可能在%1内被猜到。仍要加密吗？</translation>
    </message>
</context>
<context>
    <name>halvane::TextTab</name>
    <message>
        <source>Encrypt </source>
        <translation>加密 </translation>
    </message>
    <message>
        <source>Encrypt text (F7)</source>
        <translation>加密文本 (F7)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>粘贴 (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy original text</source>
        <translation>复制原始文本</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>校验和 (F3)</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>清除文本</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>解密</translation>
    </message>
    <message>
        <source>Decrypt text (F8)</source>
        <translation>解密文本 (F8)</translation>
    </message>
    <message>
        <source>Copy encrypted text</source>
        <translation>复制已加密文本</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Paste into original text</source>
        <translation>粘贴到原始文本</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>校验和</translation>
    </message>
    <message>
        <source>Clear original text</source>
        <translation>清除原始文本</translation>
    </message>
    <message>
        <source>Paste into encrypted text</source>
        <translation>粘贴到已加密文本</translation>
    </message>
    <message>
        <source>Clear encrypted text</source>
        <translation>清除已加密文本</translation>
    </message>
    <message>
        <source>Original Text</source>
        <translation>原始文本</translation>
    </message>
    <message>
        <source>Encrypted Text</source>
        <translation>已加密文本</translation>
    </message>
    <message>
        <source>This text does not open with an identity: it needs the password.

%1</source>
        <translation>此文本无法用身份打开：需要密码。

%1</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_About</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version %1 (64-bit)</source>
        <translation>版本 %1（64 位）</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1.
All rights reserved.</source>
        <translation>Copyright © 2026 %1.
保留所有权利。</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_AddFiles</name>
    <message>
        <source>Add files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>文件夹内容</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Export</name>
    <message>
        <source>Export checksums</source>
        <translation>导出校验和</translation>
    </message>
    <message>
        <source>Include file name</source>
        <translation>包含文件名</translation>
    </message>
    <message>
        <source>Include file path</source>
        <translation>包含文件路径</translation>
    </message>
    <message>
        <source>Include hash name</source>
        <translation>包含哈希算法名称</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>校验和</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select at least one option!</source>
        <translation>请至少选择一个选项！</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>TXT File (*.txt)</source>
        <translation>TXT 文件 (*.txt)</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>正在计算校验和...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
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
        <translation>格式</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Generate</name>
    <message>
        <source>Computing...</source>
        <translation>正在计算...</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>正在计算校验和...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_LaunchPassword</name>
    <message>
        <source>Encrypt with this password:</source>
        <translation>使用此密码加密：</translation>
    </message>
    <message>
        <source>Decrypt with this password:</source>
        <translation>使用此密码解密：</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 项</translation>
    </message>
    <message>
        <source>Encrypt with Halvane</source>
        <translation>使用 Halvane 加密</translation>
    </message>
    <message>
        <source>Decrypt with Halvane</source>
        <translation>使用 Halvane 解密</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>&amp;Confirm:</source>
        <translation>确认(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>加密(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>解密(&amp;D)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Main</name>
    <message>
        <source>These names are not UTF-8 text, which the file list cannot hold; they were left out:

%1</source>
        <translation>这些名称不是 UTF-8 文本，文件列表无法容纳，已将其略过：

%1</translation>
    </message>
    <message>
        <source>The file is not found:

%1</source>
        <translation>未找到文件：

%1</translation>
    </message>
    <message>
        <source>None of these files and folders is found:

%1</source>
        <translation>这些文件和文件夹均未找到：

%1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>Generate a password</source>
        <translation>生成密码</translation>
    </message>
    <message>
        <source>Generate password</source>
        <translation>生成密码</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Encrypt files</source>
        <translation>加密文件(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Decrypt files</source>
        <translation>解密文件(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>恢复默认设置(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Checksum</source>
        <translation>校验和(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Generate and export</source>
        <translation>生成并导出(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Verify checksum file...</source>
        <translation>验证校验和文件(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Dark theme</source>
        <translation>深色主题(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Check for &amp;update on startup</source>
        <translation>启动时检查更新(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store, so it will not be remembered.

</source>
        <translation>无法将密码保存到桌面的密钥环中，因此不会记住该密码。

</translation>
    </message>
    <message>
        <source>The secret store did not keep it.</source>
        <translation>密钥环未能保存该密码。</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Restore the default settings? Every setting goes back to its default value.</source>
        <translation>要恢复默认设置吗？所有设置都将恢复为默认值。</translation>
    </message>
    <message>
        <source>&amp;Encrypt text</source>
        <translation>加密文本(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Decrypt text</source>
        <translation>解密文本(&amp;D)</translation>
    </message>
    <message>
        <source>The help file cannot be shown: no program to open it was found.

%1</source>
        <translation>无法显示帮助文件：未找到可以打开它的程序。

%1</translation>
    </message>
    <message>
        <source>The help file is not found. Please re-install the program.</source>
        <translation>未找到帮助文件。请重新安装本程序。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Select output directory.</source>
        <translation>选择输出文件夹。</translation>
    </message>
    <message>
        <source>Verify checksum file</source>
        <translation>验证校验和文件</translation>
    </message>
    <message>
        <source>Checksum files (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;All files (*)</source>
        <translation>校验和文件 (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>&amp;Pack...</source>
        <translation>打包(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>密钥(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;More checksums...</source>
        <translation>更多校验和(&amp;M)...</translation>
    </message>
    <message>
        <source>%1 does not open with an identity: it needs the password.

%2</source>
        <translation>%1 无法用身份打开：需要密码。

%2</translation>
    </message>
    <message>
        <source>%1 holds packed files and folders. Unpack it into a folder beside it?</source>
        <translation>%1 包含打包的文件和文件夹。要解包到它旁边的文件夹吗?</translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted files hold packed files and folders. Unpack each into a folder beside it?</source>
        <translation>
            <numerusform>%n 个解密后的文件包含打包的文件和文件夹。要将每个解包到它旁边的文件夹吗?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpack</source>
        <translation>解包</translation>
    </message>
    <message>
        <source>%1: no folder could be made for it</source>
        <translation>%1: 无法为其创建文件夹</translation>
    </message>
    <message>
        <source>%1: nothing was unpacked: %2</source>
        <translation>%1: 未解包任何内容: %2</translation>
    </message>
    <message>
        <source>%1: unpacked into %2</source>
        <translation>%1: 已解包到 %2</translation>
    </message>
    <message>
        <source>Add the files and folders to pack to the list first.</source>
        <translation>请先将要打包的文件和文件夹添加到列表中。</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>Pack into one file</source>
        <translation>打包为一个文件</translation>
    </message>
    <message>
        <source>Packed files (*.tar.age);;All Files (*)</source>
        <translation>打包文件 (*.tar.age);;所有文件 (*)</translation>
    </message>
    <message>
        <source>%1 exists. Packing never replaces a file: choose another name.</source>
        <translation>%1 已存在。打包从不替换文件:请选择其他名称。</translation>
    </message>
    <message>
        <source>Nothing was packed: %1</source>
        <translation>未打包任何内容: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries packed into %1.</source>
        <translation>
            <numerusform>已将 %n 个条目打包到 %1。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_MoreChecksums</name>
    <message>
        <source>More checksums</source>
        <translation>更多校验和</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>复制 %1</translation>
    </message>
    <message>
        <source>Computing checksums...</source>
        <translation>正在计算校验和...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>请选择一个文件！</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>未找到文件！</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Process</name>
    <message>
        <source>Total time: %1:%2</source>
        <translation>总用时：%1:%2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>Processing files, please wait...</source>
        <translation>正在处理文件，请稍候...</translation>
    </message>
    <message>
        <source>Total time: 00:00</source>
        <translation>总用时：00:00</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>正在解密...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_ProcessText</name>
    <message>
        <source>Processing...</source>
        <translation>正在处理...</translation>
    </message>
    <message>
        <source>Encrypting text...</source>
        <translation>正在加密文本...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>正在解密...</translation>
    </message>
    <message>
        <source>Decrypting text...</source>
        <translation>正在解密文本...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Properties</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>It no longer exists.</source>
        <translation>该项已不存在。</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>修改时间：</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>访问时间：</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>所有者：</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>权限：</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Verify</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>校验和</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Verify checksum file - %1</source>
        <translation>验证校验和文件 - %1</translation>
    </message>
    <message>
        <source>Reading the checksum file...</source>
        <translation>正在读取校验和文件...</translation>
    </message>
    <message>
        <source>Show problems only</source>
        <translation>仅显示有问题的项</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>复制报告</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The checksum file cannot be read: %1</source>
        <translation>无法读取校验和文件：%1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是常规文件</translation>
    </message>
    <message>
        <source>Checking %1 (%2%)</source>
        <translation>正在检查 %1 (%2%)</translation>
    </message>
    <message>
        <source>No properly formatted checksum lines found.</source>
        <translation>未找到格式正确的校验和行。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Checking the signature...</source>
        <translation>正在检查签名...</translation>
    </message>
    <message>
        <source>The checksum file is refused: its signature is not good.</source>
        <translation>校验和文件被拒绝：其签名无效。</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>签名：%1</translation>
    </message>
</context>
<context>
    <name>halvane::UpdateCheck</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>A new version is available: %1

Do you want to visit the download page now?</source>
        <translation>有新版本可用：%1

要立即访问下载页面吗？</translation>
    </message>
</context>
</TS>
