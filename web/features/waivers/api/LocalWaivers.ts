import { isBlank } from '../../../core/forms/isBlank';
import type { Invoice } from '../../invoices/model/Invoice';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import { waiverLanguageOf } from '../model/waiverLanguageOf';
import type { WaiverRecord } from '../model/WaiverRecord';
import type { WaiverSignatureInput } from '../model/WaiverSignatureInput';
import { firstError } from '../../../core/forms/firstError';
import { validateWaiver } from '../rules/validateWaiver';
import { waiverStatusLabel } from '../rules/waiverLabels';
import { waiverText } from '../rules/waiverText';
import { WaiverError } from './WaiverError';
import type { WaiversService } from './WaiversService';

export const LOCAL_WAIVER_DELAY_MS = 250;

export const localWaiversKey = (storeId: string) => `qmh_waivers_v1_${storeId}`;

const wait = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** What the local service needs of the invoices service: the store's invoices for the demo list. */
export interface InvoiceLister {
  list(): Promise<Invoice[]>;
}

/** The next sequence after the highest number stored, whatever the year in it. */
function nextSequence(waivers: readonly WaiverRecord[]): number {
  return (
    waivers.reduce((max, waiver) => {
      const n = Number.parseInt(waiver.number.slice(waiver.number.lastIndexOf('-') + 1), 10);
      return Number.isFinite(n) && n > max ? n : max;
    }, 0) + 1
  );
}

/** The demo waivers of one store in the web view's storage, under the service's rules. */
export class LocalWaivers implements WaiversService {
  constructor(
    readonly storeId: string,
    private readonly invoices: InvoiceLister,
    private readonly seed: (invoices: readonly Invoice[], actor: string) => WaiverRecord[],
    private readonly actor: string,
    private readonly storage: Storage = localStorage,
  ) {}

  list(): Promise<WaiverRecord[]> {
    return this.begin();
  }

  async create(input: NewWaiverInput): Promise<WaiverRecord> {
    const waivers = await this.begin();
    const problem = firstError(validateWaiver(input));
    if (problem) throw new WaiverError('VALIDATION', problem);
    const now = new Date();
    const stamp = now.toISOString();
    const waiver: WaiverRecord = {
      id: `wvr-${crypto.randomUUID()}`,
      number: `WVR-${now.getFullYear()}-${String(nextSequence(waivers)).padStart(4, '0')}`,
      templateId: input.templateId,
      language: input.language ?? 'en',
      status: 'Pending signature',
      invoiceId: input.invoiceId,
      invoiceNumber: input.invoiceNumber,
      customerName: input.customerName.trim(),
      customerEmail: input.customerEmail.trim(),
      customerPhone: input.customerPhone.trim(),
      address: input.address.trim(),
      details: input.details,
      signerName: null,
      signedAt: null,
      signatureMethod: null,
      signatureImage: null,
      voidReason: null,
      createdBy: this.actor,
      rowVersion: 1,
      createdAt: stamp,
      updatedAt: stamp,
    };
    this.write([waiver, ...waivers]);
    return waiver;
  }

  async sign(id: string, input: WaiverSignatureInput, rowVersion?: number): Promise<WaiverRecord> {
    const waivers = await this.begin();
    const waiver = this.current(waivers, id, rowVersion);
    if (waiver.status !== 'Pending signature')
      throw new WaiverError('INVALID_TRANSITION', waiverText('serviceErrors.alreadyStatus', { status: waiverStatusLabel(waiver.status).toLowerCase() }));
    if (isBlank(input.signerName)) throw new WaiverError('VALIDATION', waiverText('signature.errors.signerName'));
    const onScreen = input.method === 'On screen';
    if (onScreen && !input.signatureImage) throw new WaiverError('VALIDATION', waiverText('serviceErrors.captureFirst'));
    const stamp = new Date().toISOString();
    return this.replace(waivers, {
      ...waiver,
      status: 'Signed',
      signerName: input.signerName.trim(),
      signedAt: stamp,
      signatureMethod: input.method,
      signatureImage: onScreen ? input.signatureImage : null,
      rowVersion: waiver.rowVersion + 1,
      updatedAt: stamp,
    });
  }

  async void(id: string, reason: string, rowVersion?: number): Promise<WaiverRecord> {
    const waivers = await this.begin();
    const waiver = this.current(waivers, id, rowVersion);
    if (waiver.status === 'Voided') throw new WaiverError('INVALID_TRANSITION', waiverText('serviceErrors.alreadyVoided'));
    if (isBlank(reason)) throw new WaiverError('VALIDATION', waiverText('drawer.reasonRequired'));
    return this.replace(waivers, {
      ...waiver,
      status: 'Voided',
      voidReason: reason.trim(),
      rowVersion: waiver.rowVersion + 1,
      updatedAt: new Date().toISOString(),
    });
  }

  /** Every operation waits like a request would, then works on the whole stored list. */
  private async begin(): Promise<WaiverRecord[]> {
    await wait(LOCAL_WAIVER_DELAY_MS);
    const stored = this.read();
    if (stored) return stored;
    const seeded = this.seed(await this.invoices.list(), this.actor);
    this.write(seeded);
    return seeded;
  }

  private read(): WaiverRecord[] | null {
    const text = this.storage.getItem(localWaiversKey(this.storeId));
    if (text === null) return null;
    try {
      const value: unknown = JSON.parse(text);
      if (!Array.isArray(value)) return null;
      return (value as WaiverRecord[]).map((waiver) => ({ ...waiver, language: waiverLanguageOf(waiver.language), rowVersion: waiver.rowVersion ?? 1 }));
    } catch {
      return null;
    }
  }

  private write(waivers: readonly WaiverRecord[]): void {
    this.storage.setItem(localWaiversKey(this.storeId), JSON.stringify(waivers));
  }

  private current(waivers: readonly WaiverRecord[], id: string, rowVersion: number | undefined): WaiverRecord {
    const waiver = waivers.find((candidate) => candidate.id === id);
    if (!waiver) throw new WaiverError('NOT_FOUND', waiverText('serviceErrors.notFound'));
    if (rowVersion !== undefined && rowVersion !== waiver.rowVersion) throw new WaiverError('CONFLICT', waiverText('serviceErrors.conflict'));
    return waiver;
  }

  private replace(waivers: readonly WaiverRecord[], changed: WaiverRecord): WaiverRecord {
    this.write(waivers.map((waiver) => (waiver.id === changed.id ? changed : waiver)));
    return changed;
  }
}
