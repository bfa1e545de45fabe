<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <source>1 year</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 anos</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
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
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
