# bash completion for halvane-cli
_halvane_cli() {
  local cur prev words cword
  _init_completion || return

  local commands="encrypt decrypt encrypt-text decrypt-text hash checksum check generate-password clean-up pack unpack keygen"
  local ciphers="AES Blowfish CAST DES IDEA RC2 RC4 TEA TripleDES Twofish"
  local digests="md5 sha1 sha224 sha256 sha384 sha512 sha3-224 sha3-256 sha3-384 sha3-512 ripemd160 blake2b-512 blake2s-256 sha512-256 crc32 xxh64 xxh3 xxh128"
  if [[ $cword -eq 1 ]]; then
    COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
    return
  fi
  local command=${words[1]} options
  case $command in
    encrypt | decrypt)
      options="--algorithm --hex --no-hex --output-dir --backup --no-backup --password-file --password-stdin --help --"
      [[ $command == encrypt ]] && options+=" --format --work-factor --quiet --recipient --recipients-file"
      [[ $command == decrypt ]] && options+=" --identity"
      case $prev in
        --format) COMPREPLY=($(compgen -W "classic age" -- "$cur")); return ;;
        -a | --algorithm) COMPREPLY=($(compgen -W "$ciphers" -- "$cur")); return ;;
        -o | --output-dir) _filedir -d; return ;;
        --password-file | -R | --recipients-file | -i | --identity) _filedir; return ;;
        -r | --recipient) return ;;
      esac ;;
    encrypt-text | decrypt-text)
      options="--algorithm --password-file --password-stdin --help"
      [[ $command == encrypt-text ]] && options+=" --format --work-factor --quiet --recipient --recipients-file"
      [[ $command == decrypt-text ]] && options+=" --identity"
      case $prev in
        --format) COMPREPLY=($(compgen -W "classic age" -- "$cur")); return ;;
        -a | --algorithm) COMPREPLY=($(compgen -W "$ciphers" -- "$cur")); return ;;
        --password-file | -R | --recipients-file | -i | --identity) _filedir; return ;;
        -r | --recipient) return ;;
      esac ;;
    hash)
      options="--algorithm --key-file --help --"
      case $prev in
        -a | --algorithm) COMPREPLY=($(compgen -W "$digests hmac-md5 hmac-sha1 hmac-sha256 hmac-sha512" -- "$cur")); return ;;
        -k | --key-file) _filedir; return ;;
      esac ;;
    checksum)
      options="--md5 --sha1 --sha256 --sha384 --sha512 --all --algorithm --format --no-name --no-path --no-hash-name --output --help --"
      case $prev in
        -o | --output) _filedir; return ;;
        -a | --algorithm) COMPREPLY=($(compgen -W "md5 sha1 sha256 sha384 sha512 blake2b-512 blake2s-256 sha512-256 crc32 xxh64 xxh3 xxh128" -- "$cur")); return ;;
        --format) COMPREPLY=($(compgen -W "halvane gnu bsd" -- "$cur")); return ;;
      esac ;;
    check)
      options="--algorithm --quiet --status --ignore-missing --strict --unlisted --find --keyring --minisign-key --help --"
      case $prev in
        -a | --algorithm) COMPREPLY=($(compgen -W "$digests" -- "$cur")); return ;;
        --keyring | --minisign-key) _filedir; return ;;
      esac ;;
    generate-password)
      options="--words --separator --length --no-symbols --help"
      case $prev in
        --words | --separator | --length) return ;;
      esac
      [[ $cur == -* ]] || return ;;
    clean-up)
      options="--yes --help --" ;;
    pack)
      options="--output --hex --keep-going --password-file --password-stdin --work-factor --quiet --recipient --recipients-file --help --"
      case $prev in
        -o | --output | --password-file | -R | --recipients-file) _filedir; return ;;
        -r | --recipient) return ;;
      esac ;;
    unpack)
      options="--directory --same-owner --password-file --password-stdin --identity --help --"
      case $prev in
        -C | --directory) _filedir -d; return ;;
        --password-file | -i | --identity) _filedir; return ;;
      esac ;;
    keygen)
      options="--output --public --help"
      case $prev in
        -o | --output | -y | --public) _filedir; return ;;
      esac ;;
    *) return ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  else
    _filedir
  fi
}
complete -F _halvane_cli halvane-cli
