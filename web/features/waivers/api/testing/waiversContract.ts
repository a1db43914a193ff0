// What both waivers services promise, as one table run against each: the local one in the unit tests,
// the REST one against the stand-in.
import { expect } from 'vitest';
import { serviceContract, type ContractCase } from '../../../../core/service/testing/serviceContract';
import type { NewWaiverInput } from '../../model/NewWaiverInput';
import type { WaiverRecord } from '../../model/WaiverRecord';
import type { WaiverSignatureInput } from '../../model/WaiverSignatureInput';
import type { WaiversService } from '../WaiversService';

/** A fresh waivers service and an invoice of its store a waiver may name. */
export interface WaiversContractSubject {
  service: WaiversService;
  invoiceId: string;
}

// 2 × 2 RGBA, compressed, as a browser's canvas writes it.
const PAD_PNG = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEklEQVR42mNgAIL///8zMMAYACzlBfst/75bAAAAAElFTkSuQmCC';
const UNKNOWN_ID = '5eed0000-0000-4000-8000-0000000eeeee';
const ON_PAPER: WaiverSignatureInput = { signerName: ' Ana Ruiz ', method: 'Paper', signatureImage: null };

const input = (fields: Partial<NewWaiverInput> = {}): NewWaiverInput => ({
  templateId: 'declined-service',
  language: 'en',
  invoiceId: null,
  invoiceNumber: '',
  customerName: ' Ana Ruiz ',
  customerEmail: '',
  customerPhone: '',
  address: '',
  details: { recommendation: 'Rotate the tires', reason: 'Uneven wear' },
  ...fields,
});

const kept = new WeakMap<WaiversContractSubject, WaiverRecord>();
/** A pending waiver the case works on, kept for `then`. */
async function pending(subject: WaiversContractSubject): Promise<WaiverRecord> {
  const waiver = await subject.service.create(input());
  kept.set(subject, waiver);
  return waiver;
}

async function signed(subject: WaiversContractSubject): Promise<WaiverRecord> {
  const waiver = await pending(subject);
  return subject.service.sign(waiver.id, ON_PAPER, waiver.rowVersion);
}

const stored = async (subject: WaiversContractSubject) => (await subject.service.list()).find((waiver) => waiver.id === kept.get(subject)?.id);
const unchanged = async (subject: WaiversContractSubject) => expect(await stored(subject)).toEqual(kept.get(subject));

const CASES: ContractCase<WaiversContractSubject>[] = [
  {
    title: 'a new waiver for an invoice is listed pending at version 1',
    act: async (s) => kept.set(s, await s.service.create(input({ invoiceId: s.invoiceId }))),
    outcome: 'done',
    then: async (s) => {
      expect(kept.get(s)).toMatchObject({ status: 'Pending signature', customerName: 'Ana Ruiz', invoiceId: s.invoiceId, rowVersion: 1, number: expect.stringMatching(/^WVR-\d{4}-\d{4}$/) });
      await unchanged(s);
    },
  },
  { title: 'a waiver without a customer is refused', act: (s) => s.service.create(input({ customerName: '  ' })), outcome: 'VALIDATION' },
  { title: 'a waiver for an invoice of no store’s is refused', act: (s) => s.service.create(input({ invoiceId: UNKNOWN_ID })), outcome: 'VALIDATION' },
  {
    title: 'a paper signature signs the waiver without an image, one version on',
    act: signed,
    outcome: 'done',
    then: async (s) => expect(await stored(s)).toMatchObject({ status: 'Signed', signerName: 'Ana Ruiz', signatureMethod: 'Paper', signatureImage: null, rowVersion: 2 }),
  },
  {
    title: 'an on-screen signature keeps the pad’s image, read with its waiver',
    act: async (s) => s.service.sign((await pending(s)).id, { signerName: 'Ana', method: 'On screen', signatureImage: PAD_PNG }),
    outcome: 'done',
    then: async (s) => {
      expect(await stored(s)).toMatchObject({ status: 'Signed', signatureMethod: 'On screen' });
      expect(await s.service.read(kept.get(s)!.id)).toMatchObject({ status: 'Signed', signatureMethod: 'On screen', signatureImage: PAD_PNG });
    },
  },
  { title: 'a signature at a version the waiver has moved past is refused', act: async (s) => s.service.sign((await pending(s)).id, ON_PAPER, 2), outcome: 'CONFLICT', then: unchanged },
  { title: 'a signature of a signed waiver is refused', act: async (s) => s.service.sign((await signed(s)).id, ON_PAPER), outcome: 'INVALID_TRANSITION' },
  { title: 'a stale version is refused before the waiver’s state', act: async (s) => s.service.sign((await signed(s)).id, ON_PAPER, 1), outcome: 'CONFLICT' },
  { title: 'a signature without a signer is refused', act: async (s) => s.service.sign((await pending(s)).id, { ...ON_PAPER, signerName: ' ' }), outcome: 'VALIDATION', then: unchanged },
  {
    title: 'an on-screen signature without an image is refused',
    act: async (s) => s.service.sign((await pending(s)).id, { signerName: 'Ana', method: 'On screen', signatureImage: null }),
    outcome: 'VALIDATION',
    then: unchanged,
  },
  {
    title: 'an on-screen signature the pad didn’t draw is refused',
    act: async (s) => s.service.sign((await pending(s)).id, { signerName: 'Ana', method: 'On screen', signatureImage: 'http://example.com/sig.png' }),
    outcome: 'VALIDATION',
    then: unchanged,
  },
  {
    title: 'voiding a signed waiver keeps its signer',
    act: async (s) => {
      const waiver = await signed(s);
      return s.service.void(waiver.id, ' Wrong customer ', waiver.rowVersion);
    },
    outcome: 'done',
    then: async (s) => expect(await stored(s)).toMatchObject({ status: 'Voided', voidReason: 'Wrong customer', signerName: 'Ana Ruiz', rowVersion: 3 }),
  },
  { title: 'a void at a version the waiver has moved past is refused', act: async (s) => s.service.void((await pending(s)).id, 'Duplicate', 2), outcome: 'CONFLICT', then: unchanged },
  { title: 'a void naming a version no waiver has is refused', act: async (s) => s.service.void((await pending(s)).id, 'Duplicate', 0), outcome: 'VALIDATION', then: unchanged },
  {
    title: 'voiding a voided waiver is refused',
    act: async (s) => {
      const waiver = await pending(s);
      await s.service.void(waiver.id, 'Duplicate');
      return s.service.void(waiver.id, 'Again');
    },
    outcome: 'INVALID_TRANSITION',
  },
  { title: 'a void without a reason is refused', act: async (s) => s.service.void((await pending(s)).id, '   '), outcome: 'VALIDATION', then: unchanged },
  { title: 'signing an unknown waiver is refused', act: (s) => s.service.sign(UNKNOWN_ID, ON_PAPER), outcome: 'NOT_FOUND' },
  { title: 'voiding an unknown waiver is refused', act: (s) => s.service.void(UNKNOWN_ID, 'x', 1), outcome: 'NOT_FOUND' },
];

/** Runs the table against a subject made fresh for each case. */
export function waiversContract(name: string, fresh: () => Promise<WaiversContractSubject>): void {
  serviceContract(`${name} keeps the waivers contract`, fresh, CASES);
}
