import { render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import type { WaiverRecord } from '../model/WaiverRecord';
import { aWaiver } from '../testing/aWaiver';
import { getWaiverTemplate } from '../templates/getWaiverTemplate';
import { WaiverDocument } from './WaiverDocument';
import { EMPTY_WAIVER_DATA, type WaiverDocumentInput } from './WaiverDocumentInput';
import { waiverPdfDocument } from './waiverPdfDocument';
import { waiverPdfFileName } from './waiverPdfFileName';

afterEach(() => setModuleLanguage('en'));

const STORE = { name: 'Harbor Main Store', location: 'Portland, ME', business: 'Harbor Goods' };

const inputOf = (waiver: Partial<WaiverRecord>, language: 'en' | 'es' = 'en', templateId = 'warranty-decline', blank = false): WaiverDocumentInput => ({
  template: getWaiverTemplate(templateId, language),
  data: aWaiver({ templateId, language, details: { coverage: '3-year road hazard' }, ...waiver }),
  store: STORE,
  blank,
});

const blankInput = (templateId: string, language: 'en' | 'es' = 'en'): WaiverDocumentInput => ({
  template: getWaiverTemplate(templateId, language),
  data: EMPTY_WAIVER_DATA,
  store: STORE,
  blank: true,
});

/** Every text the definition prints, in order, footers of page 1 of 1 included. */
function textsOf(definition: object): string[] {
  const found: string[] = [];
  const walk = (node: unknown): void => {
    if (typeof node === 'string') found.push(node);
    else if (Array.isArray(node)) node.forEach(walk);
    else if (node && typeof node === 'object') {
      const { text, stack, columns, table, ol, content, footer } = node as Record<string, unknown>;
      [text, stack, columns, ol, content].forEach(walk);
      if (table) walk((table as { body: unknown }).body);
      if (typeof footer === 'function') walk(footer(1, 1));
    }
  };
  walk(definition);
  return found;
}

describe('waiverPdfDocument', () => {
  it.each([
    { language: 'en' as const, mark: 'VOID' },
    { language: 'es' as const, mark: 'ANULADA' },
  ])('marks a voided $language waiver $mark whatever the interface language', ({ language, mark }) => {
    setModuleLanguage(language === 'en' ? 'es' : 'en');
    const definition = waiverPdfDocument(inputOf({ status: 'Voided' }, language)) as { watermark?: object };
    expect(definition.watermark).toEqual({ text: mark, color: '#c93243', opacity: 0.14, bold: true, angle: -24 });
    expect((waiverPdfDocument(inputOf({}, language)) as { watermark?: object }).watermark).toBeUndefined();
  });

  it('prints the blank variant with underscores, no number and the blank file name', () => {
    const input = blankInput('declined-service');
    const texts = textsOf(waiverPdfDocument(input));
    expect(texts.filter((text) => text === '_'.repeat(22))).toHaveLength(4);
    expect(texts).toContain('Date: ____________');
    expect(texts).toContain(`Harbor Goods recommended the following service: ${'_'.repeat(16)}. Reason: ${'_'.repeat(16)}`);
    expect(texts.some((text) => text.startsWith('WVR-'))).toBe(false);
    expect(texts).toContain('Declined recommended service');
    expect(waiverPdfFileName(input)).toBe('Declined recommended service waiver - blank.pdf');
    expect(waiverPdfFileName(blankInput('as-is-sale', 'es'))).toBe('Exoneración - Venta tal como está - en blanco.pdf');
  });

  it('names a Spanish waiver with its number and Spanish title, and writes its footer in Spanish', () => {
    const input = inputOf({ number: 'WVR-2026-0023' }, 'es');
    expect(waiverPdfFileName(input)).toBe('WVR-2026-0023 - Garantía extendida rechazada.pdf');
    const definition = waiverPdfDocument(input) as { language: string; info: { title: string } };
    expect(definition.language).toBe('es-US');
    expect(definition.info.title).toBe('WVR-2026-0023 - Garantía extendida rechazada');
    expect(textsOf(definition)).toEqual(expect.arrayContaining(['WVR-2026-0023', 'Página 1 de 1', 'EXONERACIÓN: GARANTÍA EXTENDIDA RECHAZADA']));
  });

  it('prints the paper note, the signer and the date of a paper signature, underscores for a missing phone', () => {
    const texts = textsOf(
      waiverPdfDocument(inputOf({ status: 'Signed', signatureMethod: 'Paper', signerName: 'Ana Ruiz', signedAt: '2026-03-05T16:00:00Z', customerPhone: '' })),
    );
    expect(texts).toEqual(expect.arrayContaining(['Signed on paper - original on file', 'Ana Ruiz', 'March 5, 2026', '_'.repeat(22)]));
  });

  it('places a prepared signature image in its 220 × 46 slot', () => {
    const definition = JSON.stringify(waiverPdfDocument(inputOf({ status: 'Signed', signatureMethod: 'On screen' }), 'data:image/png;base64,AA'));
    expect(definition).toContain('{"image":"data:image/png;base64,AA","width":220,"height":46');
  });
});

describe('WaiverDocument', () => {
  it('shows the VOID mark in the waiver’s language and its own style', () => {
    setModuleLanguage('en');
    const { container } = render(<WaiverDocument {...inputOf({ status: 'Voided' }, 'es')} />);
    expect(container.querySelector('.wvr-doc')?.getAttribute('lang')).toBe('es');
    expect(container.querySelector('.wvr-doc > style')).not.toBeNull();
    expect(container.querySelector('.wvr-doc-void')?.textContent).toBe('ANULADA');
    expect(container.textContent).toContain('Exoneración: Garantía extendida rechazada');
  });

  it('leaves empty lines in the blank variant and for a missing phone', () => {
    const blank = render(<WaiverDocument {...blankInput('delivery-damage')} />);
    expect(blank.container.querySelectorAll('.wvr-doc-parties .wvr-doc-blank')).toHaveLength(4);
    expect(blank.container.textContent).toContain('Date: ____________');
    const stored = render(<WaiverDocument {...inputOf({ customerPhone: '', address: '1 Main St' })} />);
    expect(stored.container.querySelectorAll('.wvr-doc-parties .wvr-doc-blank')).toHaveLength(1);
  });

  it('describes an on-screen signature by its signer, or the customer', () => {
    const signed = render(<WaiverDocument {...inputOf({ status: 'Signed', signatureMethod: 'On screen', signerName: 'Ana Ruiz', signatureImage: 'data:image/png;base64,AA' })} />);
    expect(signed.getByRole('img').getAttribute('alt')).toBe('Signature of Ana Ruiz');
    const nameless = render(<WaiverDocument {...inputOf({ signerName: null, signatureImage: 'data:image/png;base64,AA' }, 'es')} />);
    expect(nameless.getAllByRole('img').at(-1)!.getAttribute('alt')).toBe('Firma de el cliente');
  });
});
