type WithBase64Decoder = typeof Uint8Array & { fromBase64?: (text: string) => Uint8Array };

/** The bytes of a standard Base64 text from the host bridge. */
export function base64ToBytes(text: string): Uint8Array {
  // The engine's own decoder, where it has one, takes a tenth of the time of atob and a loop: a 27 MiB
  // answer crosses the bridge as 36 MB of Base64.
  const decoder = Uint8Array as WithBase64Decoder;
  if (typeof decoder.fromBase64 === 'function') return decoder.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
