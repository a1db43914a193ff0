// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import { aNewWaiverInput } from '../testing/aNewWaiverInput';
import type { WaiverRecord } from '../model/WaiverRecord';
import { aWaiver } from '../testing/aWaiver';
import { filterWaivers } from './filterWaivers';
import { validateWaiver } from './validateWaiver';
import { DEFAULT_WAIVER_FILTERS, type WaiverFilters } from './WaiverFilters';
import { waiverMetrics } from './waiverMetrics';
import { waiverTabCounts } from './waiverTabCounts';

afterEach(() => setModuleLanguage('en'));

const input = aNewWaiverInput;

describe('validateWaiver', () => {
  it.each<{ title: string; input: Partial<NewWaiverInput>; errors: Record<string, string>; language?: 'es' }>([
    { title: 'delivery asks for the customer alone', input: { customerName: ' ' }, errors: { customerName: 'Enter the customer’s name.' } },
    { title: 'delivery with a name passes', input: {}, errors: {} },
    {
      title: 'declined service asks for both fields',
      input: { templateId: 'declined-service', details: { recommendation: ' ', reason: undefined as unknown as string } },
      errors: { 'details.recommendation': 'Fill in “Recommended service”.', 'details.reason': 'Fill in “Why it was recommended”.' },
    },
    {
      title: 'labels come from the waiver’s language, the message from the interface’s',
      input: { templateId: 'warranty-decline', language: 'es' },
      errors: { 'details.coverage': 'Fill in “Cobertura ofrecida”.' },
    },
    { title: 'messages in Spanish', input: { customerName: '' }, errors: { customerName: 'Escriba el nombre del cliente.' }, language: 'es' },
  ])('$title', ({ input: overrides, errors, language }) => {
    if (language) setModuleLanguage(language);
    expect(validateWaiver(input(overrides))).toEqual(errors);
  });
});

describe('waiverMetrics', () => {
  const now = new Date(2026, 2, 15, 12);
  const signed = (method: 'On screen' | 'Paper', signedAt: string) => aWaiver({ status: 'Signed', signatureMethod: method, signedAt });
  it.each<{ title: string; waivers: WaiverRecord[]; metrics: ReturnType<typeof waiverMetrics> }>([
    {
      title: 'two on screen and one on paper give 67',
      waivers: [
        signed('On screen', new Date(2026, 2, 1, 0, 0).toISOString()),
        signed('On screen', new Date(2026, 1, 28, 23, 59).toISOString()),
        signed('Paper', new Date(2026, 2, 14).toISOString()),
        aWaiver(),
        aWaiver({ status: 'Voided' }),
      ],
      metrics: { pending: 1, signedThisMonth: 2, onScreenShare: 67, voided: 1 },
    },
    { title: 'no signed waiver gives 0', waivers: [aWaiver(), aWaiver()], metrics: { pending: 2, signedThisMonth: 0, onScreenShare: 0, voided: 0 } },
  ])('$title', ({ waivers, metrics }) => {
    expect(waiverMetrics(waivers, now)).toEqual(metrics);
  });
});

describe('filterWaivers and waiverTabCounts', () => {
  const waivers = [
    aWaiver({ id: 'a', number: 'WVR-2026-0021', templateId: 'delivery-damage', createdAt: '2026-03-03T00:00:00Z', customerName: 'Ana Ruiz' }),
    aWaiver({ id: 'b', number: 'WVR-2026-0022', templateId: 'as-is-sale', createdAt: '2026-03-05T00:00:00Z', status: 'Signed', invoiceNumber: 'INV-77' }),
    aWaiver({ id: 'c', number: 'WVR-2026-0023', templateId: 'as-is-sale', createdAt: '2026-03-01T00:00:00Z', status: 'Voided' }),
  ];
  const ids = (filters: Partial<WaiverFilters>) => filterWaivers(waivers, { ...DEFAULT_WAIVER_FILTERS, ...filters }).map((w) => w.id);

  it.each<{ title: string; filters: Partial<WaiverFilters>; ids: string[]; language?: 'es' }>([
    { title: 'all, newest first', filters: {}, ids: ['b', 'a', 'c'] },
    { title: 'oldest first', filters: { sort: 'oldest' }, ids: ['c', 'a', 'b'] },
    { title: 'one template', filters: { templateId: 'as-is-sale' }, ids: ['b', 'c'] },
    { title: 'part of a number in any case', filters: { query: ' wvr-2026-0021 ' }, ids: ['a'] },
    { title: 'an invoice number', filters: { query: 'inv-77' }, ids: ['b'] },
    { title: 'a customer', filters: { query: 'ruiz' }, ids: ['a'] },
    { title: 'the template title in the interface language', filters: { query: 'tal como' }, ids: ['b', 'c'], language: 'es' },
    { title: 'the English title is not matched in Spanish', filters: { query: 'as-is sale' }, ids: [], language: 'es' },
    { title: 'the tab is left to the caller', filters: { tab: 'Voided' }, ids: ['b', 'a', 'c'] },
  ])('$title', ({ filters, ids: expected, language }) => {
    if (language) setModuleLanguage(language);
    expect(ids(filters)).toEqual(expected);
  });

  it('counts every tab', () => {
    expect(waiverTabCounts(waivers)).toEqual({ All: 3, 'Pending signature': 1, Signed: 1, Voided: 1 });
  });
});
