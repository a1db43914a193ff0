export const MODEL_SERIAL_ALPHABET = 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';

type RandomSource = (bytes: Uint8Array<ArrayBuffer>) => Uint8Array<ArrayBuffer>;

/** "QMH-XXXX-XXXX" from eight bytes of the platform's cryptographic random source. */
export function generateModelSerial(random: RandomSource = (bytes) => crypto.getRandomValues(bytes)): string {
  const characters = Array.from(random(new Uint8Array(8)), (byte) => MODEL_SERIAL_ALPHABET[byte % MODEL_SERIAL_ALPHABET.length]).join('');
  return `QMH-${characters.slice(0, 4)}-${characters.slice(4)}`;
}
