<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AgeCause</name>
    <message>
        <source>the file is damaged or was changed</source>
        <translation>o arquivo está danificado ou foi alterado</translation>
    </message>
    <message>
        <source>not an age file</source>
        <translation>não é um arquivo age</translation>
    </message>
    <message>
        <source>made for a version of the age format other than v1</source>
        <translation>feito para uma versão do formato age diferente da v1</translation>
    </message>
    <message>
        <source>not an age passphrase file (it is encrypted to age keys)</source>
        <translation>não é um arquivo age com frase secreta (está criptografado para chaves age)</translation>
    </message>
    <message>
        <source>wrong passphrase</source>
        <translation>frase secreta incorreta</translation>
    </message>
    <message>
        <source>the file is cut short (its end is missing)</source>
        <translation>o arquivo está truncado (falta o final)</translation>
    </message>
    <message>
        <source>the file goes on after its end (extra data was added)</source>
        <translation>o arquivo continua depois do final (dados foram acrescentados)</translation>
    </message>
    <message>
        <source>the file is damaged or was changed (a passphrase file with other recipients)</source>
        <translation>o arquivo está danificado ou foi alterado (um arquivo com frase secreta e outros destinatários)</translation>
    </message>
    <message>
        <source>the ASCII armor is damaged or was changed</source>
        <translation>a armadura ASCII está danificada ou foi alterada</translation>
    </message>
    <message>
        <source>there is text after the end of the ASCII armor</source>
        <translation>há texto depois do fim da armadura ASCII</translation>
    </message>
    <message>
        <source>no random numbers</source>
        <translation>não há números aleatórios</translation>
    </message>
    <message>
        <source>the payload key could not be derived</source>
        <translation>não foi possível derivar a chave dos dados</translation>
    </message>
    <message>
        <source>the work factor must be at least 1</source>
        <translation>o fator de trabalho deve ser no mínimo 1</translation>
    </message>
    <message>
        <source>the work factor %1 is above %2</source>
        <translation>o fator de trabalho %1 é maior que %2</translation>
    </message>
    <message>
        <source>the key for work factor %1 could not be computed (not enough memory?)</source>
        <translation>não foi possível calcular a chave para o fator de trabalho %1 (memória insuficiente?)</translation>
    </message>
    <message>
        <source>the header size changed</source>
        <translation>o tamanho do cabeçalho mudou</translation>
    </message>
    <message>
        <source>the encryption failed</source>
        <translation>a criptografia falhou</translation>
    </message>
    <message>
        <source>the header MAC could not be computed</source>
        <translation>não foi possível calcular o MAC do cabeçalho</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>no identity matched</source>
        <translation>nenhuma identidade corresponde</translation>
    </message>
    <message>
        <source>the file is sealed with a passphrase</source>
        <translation>o arquivo está selado com uma frase secreta</translation>
    </message>
    <message>
        <source>the identity file is sealed with a passphrase</source>
        <translation>o arquivo de identidade está selado com uma frase secreta</translation>
    </message>
    <message>
        <source>the file exists already (it is not overwritten)</source>
        <translation>o arquivo já existe (não é sobrescrito)</translation>
    </message>
    <message>
        <source>a key could not be computed</source>
        <translation>não foi possível calcular uma chave</translation>
    </message>
    <message>
        <source>the OpenSSH private key is damaged</source>
        <translation>a chave privada OpenSSH está danificada</translation>
    </message>
    <message>
        <source>RSA keys need at least %1 bits; this one has %2</source>
        <translation>chaves RSA precisam de pelo menos %1 bits; esta tem %2</translation>
    </message>
</context>
<context>
    <name>BatchLog</name>
    <message>
        <source>Hex: Enabled</source>
        <translation>Hex: ativado</translation>
    </message>
    <message>
        <source>Hex: Disabled</source>
        <translation>Hex: desativado</translation>
    </message>
    <message>
        <source>%1 succeeded, %2 failed, %3 skipped</source>
        <translation>%1 com sucesso, %2 com falha, %3 ignorados</translation>
    </message>
    <message numerus="yes">
        <source>%n unencrypted backups (_bak_) remain beside the encrypted files; they are not protected.</source>
        <translation>
            <numerusform>%n backup não criptografado (_bak_) ficou ao lado do seu arquivo criptografado; ele não está protegido.</numerusform>
            <numerusform>%n backups não criptografados (_bak_) ficaram ao lado dos arquivos criptografados; eles não estão protegidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Algorithm: %1</source>
        <translation>Algoritmo: %1</translation>
    </message>
    <message>
        <source>Encrypting %1...</source>
        <translation>Criptografando %1...</translation>
    </message>
    <message>
        <source>Decrypting %1...</source>
        <translation>Descriptografando %1...</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8; process it with halvane-cli</source>
        <translation>o nome não é UTF-8 válido; processe-o com o halvane-cli</translation>
    </message>
    <message>
        <source>File not found... %1</source>
        <translation>Arquivo não encontrado... %1</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes: %1</source>
        <translation>não é possível ler os atributos do arquivo: %1</translation>
    </message>
    <message>
        <source>Encrypting folder... %1</source>
        <translation>Criptografando pasta... %1</translation>
    </message>
    <message>
        <source>Decrypting folder... %1</source>
        <translation>Descriptografando pasta... %1</translation>
    </message>
    <message numerus="yes">
        <source>Folder contains %n files</source>
        <translation>
            <numerusform>A pasta contém %n arquivo</numerusform>
            <numerusform>A pasta contém %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Error... Unable to read folder %1</source>
        <translation>Erro... Não é possível ler a pasta %1</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Arquivo %1</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>Entrada: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Causa: %1</translation>
    </message>
    <message>
        <source>Error... Unsupported algorithm!</source>
        <translation>Erro... Algoritmo não suportado!</translation>
    </message>
    <message>
        <source>the data does not fill whole blocks</source>
        <translation>os dados não preenchem blocos inteiros</translation>
    </message>
    <message>
        <source>not encrypted with this algorithm and Hex setting</source>
        <translation>não criptografado com este algoritmo e esta configuração Hex</translation>
    </message>
    <message>
        <source>Error... Wrong password!</source>
        <translation>Erro... Senha incorreta!</translation>
    </message>
    <message>
        <source>another password or algorithm (the padding does not match)</source>
        <translation>outra senha ou outro algoritmo (o preenchimento não confere)</translation>
    </message>
    <message>
        <source>writing the output failed: %1</source>
        <translation>a gravação da saída falhou: %1</translation>
    </message>
    <message>
        <source>writing the output failed (disk full, size limit or I/O error)</source>
        <translation>a gravação da saída falhou (disco cheio, limite de tamanho ou erro de E/S)</translation>
    </message>
    <message>
        <source>the path is longer than %1 bytes</source>
        <translation>o caminho tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>the cipher engine failed with code %1</source>
        <translation>o mecanismo de criptografia falhou com o código %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>another program replaced %1 during the job</source>
        <translation>outro programa substituiu %1 durante a tarefa</translation>
    </message>
    <message>
        <source>cannot check %1: %2</source>
        <translation>não é possível verificar %1: %2</translation>
    </message>
    <message>
        <source>Error... Unable to process file!</source>
        <translation>Erro... Não é possível processar o arquivo!</translation>
    </message>
    <message>
        <source>Format: age (scrypt)</source>
        <translation>Formato: age (scrypt)</translation>
    </message>
    <message>
        <source>Format: age (public keys)</source>
        <translation>Formato: age (chaves públicas)</translation>
    </message>
    <message>
        <source>the batch was stopped; the file was left as it was</source>
        <translation>o processamento foi interrompido; o arquivo ficou como estava</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>an unexpected failure</source>
        <translation>uma falha inesperada</translation>
    </message>
    <message>
        <source>; could not remove %1</source>
        <translation>; não foi possível remover %1</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; o original foi mantido como %1</translation>
    </message>
    <message>
        <source>Skipped... the temporary output of another run</source>
        <translation>Ignorado... a saída temporária de outra execução</translation>
    </message>
    <message>
        <source>a symbolic link: process the file it leads to, or use an output folder</source>
        <translation>um link simbólico: processe o arquivo para o qual ele aponta ou use uma pasta de saída</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes</source>
        <translation>não é possível ler os atributos do arquivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>being processed by another run</source>
        <translation>sendo processado por outra execução</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>não é possível bloquear o arquivo</translation>
    </message>
    <message>
        <source>Skipped... a temporary file left by a run that was stopped (halvane-cli --clean-up lists and removes such files)</source>
        <translation>Ignorado... um arquivo temporário deixado por uma execução interrompida (halvane-cli --clean-up lista e remove esses arquivos)</translation>
    </message>
    <message>
        <source>another program replaced the file meanwhile</source>
        <translation>outro programa substituiu o arquivo nesse meio-tempo</translation>
    </message>
    <message>
        <source>Skipped... already encrypted (age)</source>
        <translation>Ignorado... já criptografado (age)</translation>
    </message>
    <message>
        <source>Skipped... %1</source>
        <translation>Ignorado... %1</translation>
    </message>
    <message>
        <source>Skipped... already processed in this batch</source>
        <translation>Ignorado... já processado neste lote</translation>
    </message>
    <message>
        <source>cannot create the output folder</source>
        <translation>não é possível criar a pasta de saída</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Backup: %1</translation>
    </message>
    <message>
        <source>all 999 numbered names are taken</source>
        <translation>todos os 999 nomes numerados estão ocupados</translation>
    </message>
    <message>
        <source>cannot create the output</source>
        <translation>não é possível criar a saída</translation>
    </message>
    <message>
        <source>Encrypting file...</source>
        <translation>Criptografando arquivo...</translation>
    </message>
    <message>
        <source>Decrypting file...</source>
        <translation>Descriptografando arquivo...</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>Saída: %1</translation>
    </message>
    <message numerus="yes">
        <source>Warning... %n other hard link(s) keep the old content</source>
        <translation>
            <numerusform>Aviso... %n outro link físico mantém o conteúdo antigo</numerusform>
            <numerusform>Aviso... %n outros links físicos mantêm o conteúdo antigo</numerusform>
        </translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Sucesso!</translation>
    </message>
    <message>
        <source>Warning... %1</source>
        <translation>Aviso... %1</translation>
    </message>
    <message>
        <source>Warning... the backup %1 is kept although backups are off</source>
        <translation>Aviso... o backup %1 foi mantido embora os backups estejam desativados</translation>
    </message>
    <message>
        <source>Cause: this algorithm cannot tell a wrong password, so the original is kept</source>
        <translation>Causa: este algoritmo não consegue detectar uma senha incorreta, por isso o original foi mantido</translation>
    </message>
    <message>
        <source>backup name too long</source>
        <translation>nome do backup longo demais</translation>
    </message>
    <message>
        <source>cannot make the backup</source>
        <translation>não é possível criar o backup</translation>
    </message>
    <message>
        <source>all 999 numbered backup names are taken</source>
        <translation>todos os 999 nomes numerados de backup estão ocupados</translation>
    </message>
    <message>
        <source>cannot make the backup: %1; could not remove %2</source>
        <translation>não é possível criar o backup: %1; não foi possível remover %2</translation>
    </message>
    <message>
        <source>cannot set the output&apos;s permissions</source>
        <translation>não é possível definir as permissões da saída</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>não é possível gravar a saída</translation>
    </message>
    <message>
        <source>the temporary output</source>
        <translation>a saída temporária</translation>
    </message>
    <message>
        <source>another program took the output name meanwhile</source>
        <translation>outro programa ocupou o nome da saída nesse meio-tempo</translation>
    </message>
    <message>
        <source>cannot name the output</source>
        <translation>não é possível dar nome à saída</translation>
    </message>
    <message>
        <source>cannot remove the temporary name %1: %2</source>
        <translation>não é possível remover o nome temporário %1: %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>o arquivo</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>o backup</translation>
    </message>
    <message>
        <source>cannot give the original its backup name: %1; it is kept as %2</source>
        <translation>não é possível dar ao original o nome de backup: %1; ele foi mantido como %2</translation>
    </message>
    <message>
        <source> (the placeholder %1 is left)</source>
        <translation> (o marcador %1 ficou)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read, the backup %1 as it is now (kept)</source>
        <translation>o arquivo mudou durante o processamento; a saída o contém como foi lido, o backup %1 como está agora (mantido)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read</source>
        <translation>o arquivo mudou durante o processamento; a saída o contém como foi lido</translation>
    </message>
    <message>
        <source>cannot write the folder to disk: %1; the backup %2 is kept</source>
        <translation>não é possível gravar a pasta no disco: %1; o backup %2 foi mantido</translation>
    </message>
    <message>
        <source>cannot write the output to disk: %1; the backup %2 is kept</source>
        <translation>não é possível gravar a saída no disco: %1; o backup %2 foi mantido</translation>
    </message>
    <message>
        <source>the backup %1 is kept: another output could not be written to disk</source>
        <translation>o backup %1 foi mantido: outra saída não pôde ser gravada no disco</translation>
    </message>
    <message>
        <source>the batch was stopped before the output was written to disk; the backup %1 is kept</source>
        <translation>o processamento foi interrompido antes de a saída ser gravada no disco; o backup %1 foi mantido</translation>
    </message>
    <message>
        <source>the backup %1 was replaced by another program; it is kept</source>
        <translation>o backup %1 foi substituído por outro programa; ele foi mantido</translation>
    </message>
    <message>
        <source>cannot check the backup %1: %2; it is kept</source>
        <translation>não é possível verificar o backup %1: %2; ele foi mantido</translation>
    </message>
    <message>
        <source>cannot delete the backup %1: %2</source>
        <translation>não é possível excluir o backup %1: %2</translation>
    </message>
    <message>
        <source>Delete: %1</source>
        <translation>Excluir: %1</translation>
    </message>
</context>
<context>
    <name>ChecksumExport</name>
    <message>
        <source>Computing %1 checksum...</source>
        <translation>Calculando a soma de verificação %1...</translation>
    </message>
    <message>
        <source>Unable to save file!</source>
        <translation>Não é possível salvar o arquivo!</translation>
    </message>
    <message>
        <source>File has been saved successfully.</source>
        <translation>O arquivo foi salvo com sucesso.</translation>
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
        <translation>FALHOU</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>nothing to check</source>
        <translation>nada a verificar</translation>
    </message>
    <message>
        <source>digest not supported</source>
        <translation>algoritmo não suportado</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <translation>%1 OK</translation>
    </message>
    <message>
        <source>%1 FAILED</source>
        <translation>%1 FALHARAM</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 ausentes</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 ilegíveis</translation>
    </message>
    <message>
        <source>%1 with nothing to check</source>
        <translation>%1 sem nada a verificar</translation>
    </message>
    <message>
        <source>%1 with a digest not supported</source>
        <translation>%1 com algoritmo não suportado</translation>
    </message>
    <message numerus="yes">
        <source>%Ln improperly formatted lines</source>
        <translation>
            <numerusform>%Ln linha mal formatada</numerusform>
            <numerusform>%Ln linhas mal formatadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CryptOptions</name>
    <message>
        <source>Please enter a password!</source>
        <translation>Digite uma senha!</translation>
    </message>
    <message>
        <source>Password and confirm password do not match.</source>
        <translation>A senha e a confirmação não coincidem.</translation>
    </message>
</context>
<context>
    <name>ListSignature</name>
    <message>
        <source>it is larger than %1 MiB, too large to check its signature</source>
        <translation>tem mais de %1 MiB, grande demais para verificar a assinatura</translation>
    </message>
    <message>
        <source>good (%1)</source>
        <translation>válida (%1)</translation>
    </message>
    <message>
        <source>libsodium cannot be used</source>
        <translation>não é possível usar a libsodium</translation>
    </message>
    <message>
        <source>not a minisign public key (an &quot;untrusted comment:&quot; line and the key)</source>
        <translation>não é uma chave pública do minisign (uma linha &quot;untrusted comment:&quot; e a chave)</translation>
    </message>
    <message>
        <source>the key is not 42 bytes of base64</source>
        <translation>a chave não tem 42 bytes em base64</translation>
    </message>
    <message>
        <source>the key is not an Ed25519 key (&quot;Ed&quot;)</source>
        <translation>a chave não é uma chave Ed25519 (&quot;Ed&quot;)</translation>
    </message>
    <message>
        <source>not a minisign signature (&quot;untrusted comment:&quot;, the signature, &quot;trusted comment:&quot; and the global signature)</source>
        <translation>não é uma assinatura do minisign (&quot;untrusted comment:&quot;, a assinatura, &quot;trusted comment:&quot; e a assinatura global)</translation>
    </message>
    <message>
        <source>the signature is not 74 bytes of base64</source>
        <translation>a assinatura não tem 74 bytes em base64</translation>
    </message>
    <message>
        <source>the signature is neither &quot;Ed&quot; nor &quot;ED&quot;</source>
        <translation>a assinatura não é &quot;Ed&quot; nem &quot;ED&quot;</translation>
    </message>
    <message>
        <source>the global signature is not 64 bytes of base64</source>
        <translation>a assinatura global não tem 64 bytes em base64</translation>
    </message>
    <message>
        <source>cannot be checked (libsodium cannot be used)</source>
        <translation>não pode ser verificada (não é possível usar a libsodium)</translation>
    </message>
    <message>
        <source>unknown key (signed by key ID %1, not by the minisign key %2)</source>
        <translation>chave desconhecida (assinada pela chave de ID %1, não pela chave minisign %2)</translation>
    </message>
    <message>
        <source>cannot be checked (BLAKE2b failed)</source>
        <translation>não pode ser verificada (o BLAKE2b falhou)</translation>
    </message>
    <message>
        <source>bad (the list is not the text that was signed: changed, or another file&apos;s)</source>
        <translation>inválida (a lista não é o texto assinado: alterada, ou de outro arquivo)</translation>
    </message>
    <message>
        <source>bad (the trusted comment was changed)</source>
        <translation>inválida (o comentário confiável foi alterado)</translation>
    </message>
    <message>
        <source>minisign key %1</source>
        <translation>chave minisign %1</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed, or too old to check OpenPGP signatures</source>
        <translation>O GnuPG (gpg) não está instalado ou é antigo demais para verificar assinaturas OpenPGP</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: não pode ser lido: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot make a GnuPG folder in %1: %2</source>
        <translation>não é possível criar uma pasta do GnuPG em %1: %2</translation>
    </message>
    <message>
        <source>GPGME cannot be used</source>
        <translation>não é possível usar o GPGME</translation>
    </message>
    <message>
        <source>GnuPG cannot be used: %1</source>
        <translation>não é possível usar o GnuPG: %1</translation>
    </message>
    <message>
        <source>%1: the keys cannot be read: %2</source>
        <translation>%1: as chaves não podem ser lidas: %2</translation>
    </message>
    <message>
        <source>%1: holds no OpenPGP key</source>
        <translation>%1: não contém nenhuma chave OpenPGP</translation>
    </message>
    <message>
        <source>cannot be checked (made with a key that is not for signing: %1)</source>
        <translation>não pode ser verificada (feita com uma chave que não é de assinatura: %1)</translation>
    </message>
    <message>
        <source>unknown key (%1 is not in the keyring)</source>
        <translation>chave desconhecida (%1 não está no chaveiro)</translation>
    </message>
    <message>
        <source>expired key (%1)</source>
        <translation>chave expirada (%1)</translation>
    </message>
    <message>
        <source>expired signature (%1)</source>
        <translation>assinatura expirada (%1)</translation>
    </message>
    <message>
        <source>revoked key (%1)</source>
        <translation>chave revogada (%1)</translation>
    </message>
    <message>
        <source>cannot be checked (%1)</source>
        <translation>não pode ser verificada (%1)</translation>
    </message>
    <message>
        <source>missing (%1 holds no OpenPGP signature)</source>
        <translation>ausente (%1 não contém nenhuma assinatura OpenPGP)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>cannot be checked (the list holds more than one signed text)</source>
        <translation>não pode ser verificada (a lista contém mais de um texto assinado)</translation>
    </message>
    <message>
        <source>cannot be checked (the clear-signed text cannot be read: %1)</source>
        <translation>não pode ser verificada (o texto assinado em claro não pode ser lido: %1)</translation>
    </message>
    <message>
        <source>missing (standard input is not clear-signed)</source>
        <translation>ausente (a entrada padrão não está assinada em claro)</translation>
    </message>
    <message>
        <source>missing (the list is not clear-signed, and no %1.asc, .sig or .gpg is beside it)</source>
        <translation>ausente (a lista não está assinada em claro e não há %1.asc, .sig ou .gpg ao lado)</translation>
    </message>
    <message>
        <source>cannot be checked (%1: %2)</source>
        <translation>não pode ser verificada (%1: %2)</translation>
    </message>
    <message>
        <source>missing (no .minisig beside standard input)</source>
        <translation>ausente (não há .minisig ao lado da entrada padrão)</translation>
    </message>
    <message>
        <source>missing (no %1 beside the list)</source>
        <translation>ausente (não há %1 ao lado da lista)</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>the tar writer failed</source>
        <translation>a gravação do tar falhou</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be packed</source>
        <translation>
            <numerusform>%n item não pôde ser empacotado</numerusform>
            <numerusform>%n itens não puderam ser empacotados</numerusform>
        </translation>
    </message>
    <message>
        <source>the tar reader failed</source>
        <translation>a leitura do tar falhou</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>a socket cannot be packed</source>
        <translation>um socket não pode ser empacotado</translation>
    </message>
    <message>
        <source>the file was replaced while it was packed</source>
        <translation>o arquivo foi substituído durante o empacotamento</translation>
    </message>
    <message>
        <source>the link was changed while it was packed</source>
        <translation>o link foi alterado durante o empacotamento</translation>
    </message>
    <message>
        <source>reading failed, the rest of the file is zeros: %1</source>
        <translation>a leitura falhou, o restante do arquivo são zeros: %1</translation>
    </message>
    <message>
        <source>the file became shorter while it was packed; the rest is zeros</source>
        <translation>o arquivo ficou menor durante o empacotamento; o restante são zeros</translation>
    </message>
    <message>
        <source>the archive needs a file name</source>
        <translation>o pacote precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>%1 exists; it is not replaced</source>
        <translation>%1 já existe; não é substituído</translation>
    </message>
    <message>
        <source>not a tar archive, or a damaged one: %1</source>
        <translation>não é um arquivo tar, ou está danificado: %1</translation>
    </message>
    <message>
        <source>a hard link to %1, which is no file of the archive</source>
        <translation>um link físico para %1, que não é um arquivo do pacote</translation>
    </message>
    <message>
        <source>device files, fifos and sockets are not unpacked</source>
        <translation>arquivos de dispositivo, FIFOs e sockets não são desempacotados</translation>
    </message>
    <message>
        <source>it lies beneath the symbolic link %1</source>
        <translation>está sob o link simbólico %1</translation>
    </message>
    <message>
        <source>it lies beneath the file %1</source>
        <translation>está sob o arquivo %1</translation>
    </message>
    <message>
        <source>the archive holds this name twice</source>
        <translation>o pacote contém este nome duas vezes</translation>
    </message>
    <message>
        <source>the archive holds more entries than the disk has room for</source>
        <translation>o pacote contém mais itens do que cabem no disco</translation>
    </message>
    <message>
        <source>the archive needs more room than the disk has</source>
        <translation>o pacote precisa de mais espaço do que o disco tem</translation>
    </message>
    <message>
        <source>the name is taken in the folder; nothing was replaced</source>
        <translation>o nome já existe na pasta; nada foi substituído</translation>
    </message>
    <message>
        <source>an entry without a name</source>
        <translation>um item sem nome</translation>
    </message>
    <message>
        <source>an absolute name</source>
        <translation>um nome absoluto</translation>
    </message>
    <message>
        <source>a name that leads out of the folder (&quot;..&quot;)</source>
        <translation>um nome que sai da pasta (&quot;..&quot;)</translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>The word list %1 is missing or damaged.</source>
        <translation>A lista de palavras %1 está ausente ou danificada.</translation>
    </message>
    <message>
        <source>The number of words must be between %1 and %2.</source>
        <translation>O número de palavras deve estar entre %1 e %2.</translation>
    </message>
    <message>
        <source>No random numbers could be had from the system.</source>
        <translation>O sistema não forneceu números aleatórios.</translation>
    </message>
    <message>
        <source>The length must be between %1 and %2 characters.</source>
        <translation>O tamanho deve estar entre %1 e %2 caracteres.</translation>
    </message>
    <message>
        <source>Choose at least one kind of character.</source>
        <translation>Escolha pelo menos um tipo de caractere.</translation>
    </message>
</context>
<context>
    <name>PasswordStrength</name>
    <message>
        <source>less than a second</source>
        <translation>menos de um segundo</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>séculos</translation>
    </message>
    <message>
        <source>Very weak: could be guessed in %1</source>
        <translation>Muito fraca: pode ser descoberta em %1</translation>
    </message>
    <message>
        <source>Weak: could be guessed in %1</source>
        <translation>Fraca: pode ser descoberta em %1</translation>
    </message>
    <message>
        <source>Fair: could be guessed in %1</source>
        <translation>Razoável: pode ser descoberta em %1</translation>
    </message>
    <message>
        <source>Strong: could be guessed in %1</source>
        <translation>Forte: pode ser descoberta em %1</translation>
    </message>
    <message>
        <source>Very strong</source>
        <translation>Muito forte</translation>
    </message>
    <message>
        <source>Add another word or two. Uncommon words are better.</source>
        <translation>Adicione mais uma ou duas palavras. Palavras incomuns são melhores.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Evite palavras e caracteres repetidos.</translation>
    </message>
    <message>
        <source>A single common word is easy to guess.</source>
        <translation>Uma única palavra comum é fácil de adivinhar.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Substituições previsíveis, como “@” em vez de “a”, não ajudam muito.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Tudo em maiúsculas é quase tão fácil de adivinhar quanto tudo em minúsculas.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Usar maiúsculas não ajuda muito.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Evite sequências.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Padrões curtos de teclado são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Avoid recent years and dates.</source>
        <translation>Evite anos e datas recentes.</translation>
    </message>
    <message>
        <source>Short passwords are easy to guess: use a few uncommon words.</source>
        <translation>Senhas curtas são fáceis de adivinhar: use algumas palavras incomuns.</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>there is no event loop to wait for the secret store in</source>
        <translation>não há laço de eventos para aguardar o chaveiro</translation>
    </message>
    <message>
        <source>another request to the secret store is waiting</source>
        <translation>outra solicitação ao chaveiro está aguardando</translation>
    </message>
    <message>
        <source>the secret store has not answered an earlier request</source>
        <translation>o chaveiro não respondeu a uma solicitação anterior</translation>
    </message>
    <message>
        <source>the wait for the secret store was cut short</source>
        <translation>a espera pelo chaveiro foi interrompida</translation>
    </message>
    <message>
        <source>the secret store did not answer within %1 s</source>
        <translation>o chaveiro não respondeu em %1 s</translation>
    </message>
    <message>
        <source>the secret store has no default keyring, and creating one would need an answer from the user</source>
        <translation>o chaveiro não tem um conjunto de chaves padrão, e criar um exigiria uma resposta do usuário</translation>
    </message>
    <message>
        <source>the secret store refused</source>
        <translation>o chaveiro recusou</translation>
    </message>
    <message>
        <source>no secret store</source>
        <translation>nenhum chaveiro</translation>
    </message>
</context>
<context>
    <name>TextCrypt</name>
    <message>
        <source>Please enter a text to encrypt!</source>
        <translation>Digite um texto para criptografar!</translation>
    </message>
    <message>
        <source>Please enter a text to decrypt!</source>
        <translation>Digite um texto para descriptografar!</translation>
    </message>
    <message>
        <source>Please enter a password!</source>
        <translation>Digite uma senha!</translation>
    </message>
    <message>
        <source>Password and confirm password does not match.</source>
        <translation>A senha e a confirmação não coincidem.</translation>
    </message>
    <message>
        <source>Unsupported algorithm.</source>
        <translation>Algoritmo não suportado.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Senha incorreta.</translation>
    </message>
    <message>
        <source>Unable to encrypt text.</source>
        <translation>Não é possível criptografar o texto.</translation>
    </message>
    <message>
        <source>Unable to decrypt text.</source>
        <translation>Não é possível descriptografar o texto.</translation>
    </message>
</context>
<context>
    <name>halvane::CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock está ativado</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumPanel</name>
    <message>
        <source>%1 checksum</source>
        <translation>Soma de verificação %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Refresh %1</source>
        <translation>Atualizar %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Refresh all</source>
        <translation>Atualizar todas</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todas</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar todas</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verificar:</translation>
    </message>
    <message>
        <source>Verify value</source>
        <translation>Valor a verificar</translation>
    </message>
    <message>
        <source>A checksum to compare with the five above</source>
        <translation>Uma soma de verificação para comparar com as cinco acima</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Calculando a soma de verificação...</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Selecione um arquivo!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Arquivo não encontrado!</translation>
    </message>
    <message>
        <source>Please enter a text!</source>
        <translation>Digite um texto!</translation>
    </message>
    <message>
        <source>%1: the digest of %2 is not supported (%3)</source>
        <translation>%1: a soma de %2 não é suportada (%3)</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Verificando %1...</translation>
    </message>
    <message>
        <source>%1: OK (%2)</source>
        <translation>%1: OK (%2)</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1: FALHOU (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: não pode ser lido (%2)</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumVerify</name>
    <message>
        <source>Please enter a checksum to verify!</source>
        <translation>Digite uma soma de verificação para verificar!</translation>
    </message>
    <message>
        <source>Valid %1 checksum!</source>
        <translation>Soma de verificação %1 válida!</translation>
    </message>
    <message>
        <source>Checksum is not found!</source>
        <translation>Soma de verificação não encontrada!</translation>
    </message>
</context>
<context>
    <name>halvane::FileListModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
</context>
<context>
    <name>halvane::FileListView</name>
    <message>
        <source>Drop files and folders here, or press Ctrl+D to add files.</source>
        <translation>Solte arquivos e pastas aqui ou pressione Ctrl+D para adicionar arquivos.</translation>
    </message>
</context>
<context>
    <name>halvane::FilesTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Criptografar </translation>
    </message>
    <message>
        <source>Encrypt files (F7)</source>
        <translation>Criptografar arquivos (F7)</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Descriptografar</translation>
    </message>
    <message>
        <source>Decrypt files (F8)</source>
        <translation>Descriptografar arquivos (F8)</translation>
    </message>
    <message>
        <source>Add files (Ctrl+D)</source>
        <translation>Adicionar arquivos (Ctrl+D)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Colar (Ctrl+V)</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Soma de verificação (F3)</translation>
    </message>
    <message>
        <source>Remove (Del)</source>
        <translation>Remover (Del)</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Criptografar</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Soma de verificação</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Lista de arquivos</translation>
    </message>
    <message>
        <source>Files: 0</source>
        <translation>Arquivos: 0</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;olar	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Selecionar &amp;tudo	Ctrl+A</translation>
    </message>
    <message>
        <source>Add &amp;files</source>
        <translation>Adicionar &amp;arquivos</translation>
    </message>
    <message>
        <source>&amp;Encrypt	F7</source>
        <translation>&amp;Criptografar	F7</translation>
    </message>
    <message>
        <source>&amp;Decrypt	F8</source>
        <translation>&amp;Descriptografar	F8</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>&amp;Propriedades</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Arquivos: %1</translation>
    </message>
    <message>
        <source>Pac&amp;k into one file...</source>
        <translation>&amp;Empacotar em um único arquivo...</translation>
    </message>
</context>
<context>
    <name>halvane::GeneratorDialog</name>
    <message>
        <source>Generate password</source>
        <translation>Gerar senha</translation>
    </message>
    <message>
        <source>Made of</source>
        <translation>Composta de</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Palavras</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>&amp;Caracteres</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Número de palavras</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Hyphen (-)</source>
        <translation>Hífen (-)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Period (.)</source>
        <translation>Ponto (.)</translation>
    </message>
    <message>
        <source>Underscore (_)</source>
        <translation>Sublinhado (_)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Vírgula (,)</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Número de caracteres</translation>
    </message>
    <message>
        <source>&amp;a-z</source>
        <translation>&amp;a-z</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Letras minúsculas</translation>
    </message>
    <message>
        <source>A-&amp;Z</source>
        <translation>A-&amp;Z</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Letras maiúsculas</translation>
    </message>
    <message>
        <source>&amp;0-9</source>
        <translation>&amp;0-9</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>&amp;!@#$</source>
        <translation>&amp;!@#$</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <translation>&amp;Quantidade:</translation>
    </message>
    <message>
        <source>S&amp;eparator:</source>
        <translation>Separa&amp;dor:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translation>Senha gerada</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message numerus="yes">
        <source>Copy the password; the clipboard is cleared after %n seconds</source>
        <translation>
            <numerusform>Copiar a senha; a área de transferência é limpa após %n segundo</numerusform>
            <numerusform>Copiar a senha; a área de transferência é limpa após %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Regenerate</source>
        <translation>&amp;Gerar novamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No password could be made: %1</source>
        <translation>Não foi possível criar uma senha: %1</translation>
    </message>
    <message>
        <source>Entropy: %1 bits</source>
        <translation>Entropia: %1 bits</translation>
    </message>
</context>
<context>
    <name>halvane::IdentityPassphraseDialog</name>
    <message>
        <source>Identity file passphrase</source>
        <translation>Frase secreta do arquivo de identidade</translation>
    </message>
    <message>
        <source>The identity file %1 is sealed with a passphrase. Enter it to use the file.</source>
        <translation>O arquivo de identidade %1 está selado com uma frase secreta. Digite-a para usar o arquivo.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Frase secreta incorreta. Tente de novo.</translation>
    </message>
    <message>
        <source>&amp;Passphrase:</source>
        <translation>&amp;Frase secreta:</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase secreta</translation>
    </message>
</context>
<context>
    <name>halvane::JobKeys</name>
    <message>
        <source>The recipients file cannot be used:
%1

Cause: %2</source>
        <translation>O arquivo de destinatários não pode ser usado:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>New age files are set to be encrypted for recipients, but no recipients file is chosen. Choose one in the Settings tab.</source>
        <translation>Os novos arquivos age devem ser criptografados para destinatários, mas nenhum arquivo de destinatários foi escolhido. Escolha um na aba Configurações.</translation>
    </message>
</context>
<context>
    <name>halvane::KeysDialog</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>The identity file cannot be used:
%1

Cause: %2</source>
        <translation>O arquivo de identidade não pode ser usado:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Chaves</translation>
    </message>
    <message>
        <source>An identity opens the age files encrypted for its public key. Give the public key to the people who encrypt files for you; keep the identity file to yourself.</source>
        <translation>Uma identidade abre os arquivos age criptografados para sua chave pública. Dê a chave pública às pessoas que criptografam arquivos para você; guarde o arquivo de identidade só para você.</translation>
    </message>
    <message>
        <source>&amp;New identity...</source>
        <translation>&amp;Nova identidade...</translation>
    </message>
    <message>
        <source>New identity</source>
        <translation>Nova identidade</translation>
    </message>
    <message>
        <source>Public key of a &amp;file...</source>
        <translation>Chave pública de um &amp;arquivo...</translation>
    </message>
    <message>
        <source>Public key of an identity file</source>
        <translation>Chave pública de um arquivo de identidade</translation>
    </message>
    <message>
        <source>&amp;Identity file:</source>
        <translation>Arquivo de &amp;identidade:</translation>
    </message>
    <message>
        <source>Identity file</source>
        <translation>Arquivo de identidade</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>Chave &amp;pública:</translation>
    </message>
    <message>
        <source>Public key</source>
        <translation>Chave pública</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the public key</source>
        <translation>Copiar a chave pública</translation>
    </message>
    <message>
        <source>Save the new identity</source>
        <translation>Salvar a nova identidade</translation>
    </message>
    <message>
        <source>Identity files (*.txt);;All files (*)</source>
        <translation>Arquivos de identidade (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>No new identity could be made.

Cause: %1</source>
        <translation>Não foi possível criar uma nova identidade.

Causa: %1</translation>
    </message>
    <message>
        <source>a file of that name exists; an identity is never written over a file</source>
        <translation>já existe um arquivo com esse nome; uma identidade nunca é gravada sobre um arquivo</translation>
    </message>
    <message>
        <source>The identity was not saved:
%1

Cause: %2</source>
        <translation>A identidade não foi salva:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>halvane::MessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>halvane::PackDialog</name>
    <message>
        <source>Packing...</source>
        <translation>Empacotando...</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>Empacotando %1</translation>
    </message>
    <message>
        <source>Unpacking...</source>
        <translation>Desempacotando...</translation>
    </message>
    <message>
        <source>Unpacking %1</source>
        <translation>Desempacotando %1</translation>
    </message>
</context>
<context>
    <name>halvane::PasswordField</name>
    <message>
        <source>Hide password</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
</context>
<context>
    <name>halvane::SettingsTab</name>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (padrão)</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Formato de arquivo:</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato de arquivo</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>age (authenticated)</source>
        <translation>age (autenticado)</translation>
    </message>
    <message>
        <source>age files carry a salt and an integrity check, and open with the age tool; decryption reads both formats</source>
        <translation>Arquivos age contêm um salt e uma verificação de integridade e podem ser abertos com a ferramenta age; a descriptografia lê os dois formatos</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Pasta de saída:</translation>
    </message>
    <message>
        <source>Select output folder before processing</source>
        <translation>Selecionar a pasta de saída antes de processar</translation>
    </message>
    <message>
        <source>Use original folder as output folder</source>
        <translation>Usar a pasta original como pasta de saída</translation>
    </message>
    <message>
        <source>Hex encode output data</source>
        <translation>Codificar os dados de saída em hexadecimal</translation>
    </message>
    <message>
        <source>Backup original files</source>
        <translation>Fazer backup dos arquivos originais</translation>
    </message>
    <message>
        <source>Display horizontal scrollbar in text fields</source>
        <translation>Mostrar barra de rolagem horizontal nos campos de texto</translation>
    </message>
    <message>
        <source>Changes of the algorithm, output folder, hex and backup take effect the next time Halvane starts. The file format applies at once.</source>
        <translation>As alterações de algoritmo, pasta de saída, hexadecimal e backup entram em vigor na próxima vez que o Halvane for iniciado. O formato de arquivo é aplicado imediatamente.</translation>
    </message>
    <message>
        <source>age encryption:</source>
        <translation>Criptografia age:</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>Sen&amp;ha</translation>
    </message>
    <message>
        <source>Encrypt age files with the password</source>
        <translation>Criptografar os arquivos age com a senha</translation>
    </message>
    <message>
        <source>&amp;Recipients</source>
        <translation>&amp;Destinatários</translation>
    </message>
    <message>
        <source>Encrypt age files for the recipients</source>
        <translation>Criptografar os arquivos age para os destinatários</translation>
    </message>
    <message>
        <source>New age files open with the identities of the people in the recipients file; no password is needed</source>
        <translation>Os novos arquivos age abrem com as identidades das pessoas do arquivo de destinatários; nenhuma senha é necessária</translation>
    </message>
    <message>
        <source>Recipients file:</source>
        <translation>Arquivo de destinatários:</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Nenhum escolhido</translation>
    </message>
    <message>
        <source>Recipients file</source>
        <translation>Arquivo de destinatários</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>Esc&amp;olher...</translation>
    </message>
    <message>
        <source>Choose the recipients file</source>
        <translation>Escolher o arquivo de destinatários</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Lim&amp;par</translation>
    </message>
    <message>
        <source>Clear the recipients file</source>
        <translation>Esquecer o arquivo de destinatários</translation>
    </message>
    <message>
        <source>&amp;Identity files:</source>
        <translation>Arquivos de &amp;identidade:</translation>
    </message>
    <message>
        <source>Identity files</source>
        <translation>Arquivos de identidade</translation>
    </message>
    <message>
        <source>Tried first when age files are decrypted; a password is asked for only for files sealed with one</source>
        <translation>Tentadas primeiro ao descriptografar arquivos age; a senha só é pedida para arquivos selados com uma</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Adicio&amp;nar...</translation>
    </message>
    <message>
        <source>Add identity files</source>
        <translation>Adicionar arquivos de identidade</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Remove the selected identity files</source>
        <translation>Remover os arquivos de identidade selecionados</translation>
    </message>
    <message>
        <source>Choose a recipients file</source>
        <translation>Escolher um arquivo de destinatários</translation>
    </message>
    <message>
        <source>Recipients files (*.txt *.pub authorized_keys);;All files (*)</source>
        <translation>Arquivos de destinatários (*.txt *.pub authorized_keys);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>This recipients file cannot be used:
%1

Cause: %2</source>
        <translation>Este arquivo de destinatários não pode ser usado:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>This identity file cannot be used:
%1

Cause: %2</source>
        <translation>Este arquivo de identidade não pode ser usado:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>&amp;Keyring for signed lists:</source>
        <translation>&amp;Chaveiro para listas assinadas:</translation>
    </message>
    <message>
        <source>Keyring for signed checksum lists</source>
        <translation>Chaveiro para listas de somas de verificação assinadas</translation>
    </message>
    <message>
        <source>Checksum files are verified only with a good OpenPGP signature by a key of this file (clear-signed, or LIST.asc, LIST.sig or LIST.gpg beside the list)</source>
        <translation>Os arquivos de somas de verificação só são verificados com uma assinatura OpenPGP válida de uma chave deste arquivo (assinados em claro, ou LIST.asc, LIST.sig ou LIST.gpg ao lado da lista)</translation>
    </message>
    <message>
        <source>Choo&amp;se...</source>
        <translation>&amp;Escolher...</translation>
    </message>
    <message>
        <source>Choose the keyring</source>
        <translation>Escolher o chaveiro</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Clear the keyring</source>
        <translation>Limpar o chaveiro</translation>
    </message>
    <message>
        <source>Choose a keyring</source>
        <translation>Escolher um chaveiro</translation>
    </message>
    <message>
        <source>Keyrings and keys (*.gpg *.kbx *.asc *.pgp *.key);;All files (*)</source>
        <translation>Chaveiros e chaves (*.gpg *.kbx *.asc *.pgp *.key);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>halvane::StrengthBar</name>
    <message>
        <source>Password strength</source>
        <translation>Força da senha</translation>
    </message>
    <message>
        <source>Weak password</source>
        <translation>Senha fraca</translation>
    </message>
    <message>
        <source>This password could be guessed in %1. Encrypt anyway?</source>
        <translation>Esta senha pode ser descoberta em %1. Criptografar mesmo assim?</translation>
    </message>
</context>
<context>
    <name>halvane::TextTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Criptografar </translation>
    </message>
    <message>
        <source>Encrypt text (F7)</source>
        <translation>Criptografar texto (F7)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Colar (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy original text</source>
        <translation>Copiar o texto original</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Soma de verificação (F3)</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Limpar o texto</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Descriptografar</translation>
    </message>
    <message>
        <source>Decrypt text (F8)</source>
        <translation>Descriptografar texto (F8)</translation>
    </message>
    <message>
        <source>Copy encrypted text</source>
        <translation>Copiar o texto criptografado</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Criptografar</translation>
    </message>
    <message>
        <source>Paste into original text</source>
        <translation>Colar no texto original</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Soma de verificação</translation>
    </message>
    <message>
        <source>Clear original text</source>
        <translation>Limpar o texto original</translation>
    </message>
    <message>
        <source>Paste into encrypted text</source>
        <translation>Colar no texto criptografado</translation>
    </message>
    <message>
        <source>Clear encrypted text</source>
        <translation>Limpar o texto criptografado</translation>
    </message>
    <message>
        <source>Original Text</source>
        <translation>Texto original</translation>
    </message>
    <message>
        <source>Encrypted Text</source>
        <translation>Texto criptografado</translation>
    </message>
    <message>
        <source>This text does not open with an identity: it needs the password.

%1</source>
        <translation>Este texto não abre com uma identidade: precisa da senha.

%1</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_About</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version %1 (64-bit)</source>
        <translation>Versão %1 (64 bits)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1.
All rights reserved.</source>
        <translation>Copyright © 2026 %1.
Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_AddFiles</name>
    <message>
        <source>Add files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Conteúdo da pasta</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Export</name>
    <message>
        <source>Export checksums</source>
        <translation>Exportar somas de verificação</translation>
    </message>
    <message>
        <source>Include file name</source>
        <translation>Incluir o nome do arquivo</translation>
    </message>
    <message>
        <source>Include file path</source>
        <translation>Incluir o caminho do arquivo</translation>
    </message>
    <message>
        <source>Include hash name</source>
        <translation>Incluir o nome do algoritmo de hash</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>Somas de verificação</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please select at least one option!</source>
        <translation>Selecione pelo menos uma opção!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>TXT File (*.txt)</source>
        <translation>Arquivo TXT (*.txt)</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Calculando a soma de verificação...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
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
        <translation>Formato</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Generate</name>
    <message>
        <source>Computing...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Calculando a soma de verificação...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_LaunchPassword</name>
    <message>
        <source>Encrypt with this password:</source>
        <translation>Criptografar com esta senha:</translation>
    </message>
    <message>
        <source>Decrypt with this password:</source>
        <translation>Descriptografar com esta senha:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>Encrypt with Halvane</source>
        <translation>Criptografar com o Halvane</translation>
    </message>
    <message>
        <source>Decrypt with Halvane</source>
        <translation>Descriptografar com o Halvane</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>&amp;Confirm:</source>
        <translation>C&amp;onfirmar:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Criptografar</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Descriptografar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Main</name>
    <message>
        <source>These names are not UTF-8 text, which the file list cannot hold; they were left out:

%1</source>
        <translation>Estes nomes não são texto UTF-8, que a lista de arquivos não consegue guardar; eles foram deixados de fora:

%1</translation>
    </message>
    <message>
        <source>The file is not found:

%1</source>
        <translation>O arquivo não foi encontrado:

%1</translation>
    </message>
    <message>
        <source>None of these files and folders is found:

%1</source>
        <translation>Nenhum destes arquivos e pastas foi encontrado:

%1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Gerar</translation>
    </message>
    <message>
        <source>Generate a password</source>
        <translation>Gerar uma senha</translation>
    </message>
    <message>
        <source>Generate password</source>
        <translation>Gerar senha</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Lembrar a senha</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Encrypt files</source>
        <translation>&amp;Criptografar arquivos</translation>
    </message>
    <message>
        <source>&amp;Decrypt files</source>
        <translation>&amp;Descriptografar arquivos</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>&amp;Restaurar configurações padrão</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Colar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;Checksum</source>
        <translation>Soma de &amp;verificação</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;tualizar</translation>
    </message>
    <message>
        <source>&amp;Generate and export</source>
        <translation>&amp;Gerar e exportar</translation>
    </message>
    <message>
        <source>&amp;Verify checksum file...</source>
        <translation>Verificar &amp;arquivo de somas de verificação...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Dark theme</source>
        <translation>Tema &amp;escuro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Check for &amp;update on startup</source>
        <translation>Verificar &amp;atualizações ao iniciar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store, so it will not be remembered.

</source>
        <translation>Não foi possível guardar a senha no chaveiro da área de trabalho, portanto ela não será lembrada.

</translation>
    </message>
    <message>
        <source>The secret store did not keep it.</source>
        <translation>O chaveiro não a guardou.</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Restaurar configurações padrão</translation>
    </message>
    <message>
        <source>Restore the default settings? Every setting goes back to its default value.</source>
        <translation>Restaurar as configurações padrão? Todas as configurações voltam ao valor padrão.</translation>
    </message>
    <message>
        <source>&amp;Encrypt text</source>
        <translation>&amp;Criptografar texto</translation>
    </message>
    <message>
        <source>&amp;Decrypt text</source>
        <translation>&amp;Descriptografar texto</translation>
    </message>
    <message>
        <source>The help file cannot be shown: no program to open it was found.

%1</source>
        <translation>Não é possível mostrar o arquivo de ajuda: nenhum programa para abri-lo foi encontrado.

%1</translation>
    </message>
    <message>
        <source>The help file is not found. Please re-install the program.</source>
        <translation>O arquivo de ajuda não foi encontrado. Reinstale o programa.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Select output directory.</source>
        <translation>Selecione a pasta de saída.</translation>
    </message>
    <message>
        <source>Verify checksum file</source>
        <translation>Verificar arquivo de somas de verificação</translation>
    </message>
    <message>
        <source>Checksum files (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;All files (*)</source>
        <translation>Arquivos de somas de verificação (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>&amp;Pack...</source>
        <translation>&amp;Empacotar...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>C&amp;haves...</translation>
    </message>
    <message>
        <source>&amp;More checksums...</source>
        <translation>&amp;Mais somas de verificação...</translation>
    </message>
    <message>
        <source>%1 does not open with an identity: it needs the password.

%2</source>
        <translation>%1 não abre com uma identidade: precisa da senha.

%2</translation>
    </message>
    <message>
        <source>%1 holds packed files and folders. Unpack it into a folder beside it?</source>
        <translation>%1 contém arquivos e pastas empacotados. Desempacotá-lo em uma pasta ao lado?</translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted files hold packed files and folders. Unpack each into a folder beside it?</source>
        <translation>
            <numerusform>%n arquivo descriptografado contém arquivos e pastas empacotados. Desempacotá-lo em uma pasta ao lado?</numerusform>
            <numerusform>%n arquivos descriptografados contêm arquivos e pastas empacotados. Desempacotar cada um em uma pasta ao lado?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpack</source>
        <translation>Desempacotar</translation>
    </message>
    <message>
        <source>%1: no folder could be made for it</source>
        <translation>%1: não foi possível criar uma pasta para ele</translation>
    </message>
    <message>
        <source>%1: nothing was unpacked: %2</source>
        <translation>%1: nada foi desempacotado: %2</translation>
    </message>
    <message>
        <source>%1: unpacked into %2</source>
        <translation>%1: desempacotado em %2</translation>
    </message>
    <message>
        <source>Add the files and folders to pack to the list first.</source>
        <translation>Primeiro adicione à lista os arquivos e pastas a empacotar.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Pacote</translation>
    </message>
    <message>
        <source>Pack into one file</source>
        <translation>Empacotar em um único arquivo</translation>
    </message>
    <message>
        <source>Packed files (*.tar.age);;All Files (*)</source>
        <translation>Arquivos empacotados (*.tar.age);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1 exists. Packing never replaces a file: choose another name.</source>
        <translation>%1 já existe. Empacotar nunca substitui um arquivo: escolha outro nome.</translation>
    </message>
    <message>
        <source>Nothing was packed: %1</source>
        <translation>Nada foi empacotado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries packed into %1.</source>
        <translation>
            <numerusform>%n item empacotado em %1.</numerusform>
            <numerusform>%n itens empacotados em %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_MoreChecksums</name>
    <message>
        <source>More checksums</source>
        <translation>Mais somas de verificação</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Computing checksums...</source>
        <translation>Calculando as somas de verificação...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Selecione um arquivo!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Arquivo não encontrado!</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Process</name>
    <message>
        <source>Total time: %1:%2</source>
        <translation>Tempo total: %1:%2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processamento</translation>
    </message>
    <message>
        <source>Processing files, please wait...</source>
        <translation>Processando arquivos, aguarde...</translation>
    </message>
    <message>
        <source>Total time: 00:00</source>
        <translation>Tempo total: 00:00</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Criptografando...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descriptografando...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_ProcessText</name>
    <message>
        <source>Processing...</source>
        <translation>Processando...</translation>
    </message>
    <message>
        <source>Encrypting text...</source>
        <translation>Criptografando o texto...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Criptografando...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descriptografando...</translation>
    </message>
    <message>
        <source>Decrypting text...</source>
        <translation>Descriptografando o texto...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Properties</name>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>It no longer exists.</source>
        <translation>Não existe mais.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificado em:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Último acesso:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Proprietário:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Permissões:</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Verify</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Soma de verificação</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Verify checksum file - %1</source>
        <translation>Verificar arquivo de somas de verificação - %1</translation>
    </message>
    <message>
        <source>Reading the checksum file...</source>
        <translation>Lendo o arquivo de somas de verificação...</translation>
    </message>
    <message>
        <source>Show problems only</source>
        <translation>Mostrar somente problemas</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copiar relatório</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The checksum file cannot be read: %1</source>
        <translation>Não é possível ler o arquivo de somas de verificação: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Checking %1 (%2%)</source>
        <translation>Verificando %1 (%2%)</translation>
    </message>
    <message>
        <source>No properly formatted checksum lines found.</source>
        <translation>Nenhuma linha de soma de verificação formatada corretamente foi encontrada.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Checking the signature...</source>
        <translation>Verificando a assinatura...</translation>
    </message>
    <message>
        <source>The checksum file is refused: its signature is not good.</source>
        <translation>O arquivo de somas de verificação foi recusado: a assinatura não é válida.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Assinatura: %1</translation>
    </message>
</context>
<context>
    <name>halvane::UpdateCheck</name>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>A new version is available: %1

Do you want to visit the download page now?</source>
        <translation>Uma nova versão está disponível: %1

Deseja visitar a página de download agora?</translation>
    </message>
</context>
</TS>
