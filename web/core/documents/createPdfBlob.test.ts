// @vitest-environment node
import { expect, it } from 'vitest';
import { documentBrandHeader } from '../branding/documentBrandHeader';
import { createPdfBlob } from './createPdfBlob';

it('turns a definition headed by the product logo into a PDF body', async () => {
  const blob = await createPdfBlob({ content: [...documentBrandHeader(), { text: 'Serial SN-42' }] });
  const text = new TextDecoder('latin1').decode(new Uint8Array(await blob.arrayBuffer()));
  expect(text.startsWith('%PDF-')).toBe(true);
  expect(text).toMatch(/\/Subtype \/Image/);
}, 30_000);
