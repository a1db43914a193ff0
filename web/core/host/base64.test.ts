// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { base64ToBytes } from './base64ToBytes';
import { bytesToBase64 } from './bytesToBase64';

// The engine's decoder where it has one (Node's has none: a decoder built on Node's Buffer stands in), atob otherwise.
const DECODERS = [
  { decoder: 'atob', fromBase64: undefined },
  { decoder: 'the engine’s', fromBase64: (text: string) => new Uint8Array(Buffer.from(text, 'base64')) },
];

afterEach(() => {
  delete (Uint8Array as { fromBase64?: unknown }).fromBase64;
});

describe.each(DECODERS)('Base64 across the bridge, decoded with $decoder', ({ fromBase64 }) => {
  beforeEach(() => {
    if (fromBase64) Object.defineProperty(Uint8Array, 'fromBase64', { value: fromBase64, configurable: true });
  });
  const large = Uint8Array.from({ length: 70_000 }, (_, i) => i % 251);
  it.each([
    { title: 'empty', bytes: new Uint8Array(), text: '' },
    { title: 'one byte', bytes: Uint8Array.of(0xff), text: '/w==' },
    { title: 'two bytes', bytes: Uint8Array.of(0, 0xfe), text: 'AP4=' },
    { title: 'three bytes', bytes: Uint8Array.of(0x4d, 0x61, 0x6e), text: 'TWFu' },
  ])('encodes and decodes $title', ({ bytes, text }) => {
    expect(bytesToBase64(bytes)).toBe(text);
    expect(base64ToBytes(text)).toEqual(bytes);
  });

  it('round-trips a body larger than one slice', () => {
    expect(base64ToBytes(bytesToBase64(large))).toEqual(large);
  });
});
