import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import { isBlank } from '../../../core/forms/isBlank';
import { keySlot, type CollectionSlot } from '../../../core/service/CollectionSlot';
import { LocalCollection } from '../../../core/service/LocalCollection';
import type { Invoice } from '../../invoices/index';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import { waiverLanguageOf } from '../model/waiverLanguageOf';
import type { WaiverRecord } from '../model/WaiverRecord';
import type { WaiverSignatureInput } from '../model/WaiverSignatureInput';
import { validateWaiver } from '../rules/validateWaiver';
import { waiverStatusLabel } from '../rules/waiverLabels';
import { getWaiverTemplate } from '../templates/getWaiverTemplate';
import type { WaiverError } from './WaiverError';
import { waiverRefusal } from './waiverRefusal';
import type { WaiversService } from './WaiversService';

export const localWaiversKey = (storeId: string) => `qmh_waivers_v1_${storeId}`;

/** What the local service needs of the invoices service: the store's invoices for the demo list. */
export interface InvoiceLister {
  list(): Promise<Invoice[]>;
}

export interface LocalWaiversOptions {
  storage?: Storage;
  latencyMs?: number;
}

// What the pad writes, and all the service keeps of an on-screen signature.
const PAD_IMAGE_PREFIX = 'data:image/png;base64,';

/** The next sequence after the highest number stored, whatever the year in it. */
function nextSequence(waivers: readonly WaiverRecord[]): number {
  return (
    waivers.reduce((max, waiver) => {
      const n = Number.parseInt(waiver.number.slice(waiver.number.lastIndexOf('-') + 1), 10);
      return Number.isFinite(n) && n > max ? n : max;
    }, 0) + 1
  );
}

/** Older stored waivers may lack a version or carry a language the templates don't have. */
function normalisedSlot(slot: CollectionSlot): CollectionSlot {
  return {
    read: () => {
      const stored = slot.read();
      if (!Array.isArray(stored)) return stored;
      return (stored as WaiverRecord[]).map((waiver) => ({ ...waiver, language: waiverLanguageOf(waiver.language), rowVersion: waiver.rowVersion ?? 1 }));
    },
    write: (value) => slot.write(value),
  };
}

/** The first problem `validateWaiver` finds, worded by its key so it reads in the language shown. */
function invalidWaiver(input: NewWaiverInput): WaiverError | null {
  const field = Object.keys(validateWaiver(input))[0];
  if (field === undefined) return null;
  if (field === 'customerName') return waiverRefusal('VALIDATION', 'validation.customerName');
  const key = field.slice('details.'.length);
  const label = getWaiverTemplate(input.templateId, input.language ?? 'en').fields.find((each) => each.key === key)?.label ?? key;
  return waiverRefusal('VALIDATION', 'validation.fillIn', { label });
}

/** The demo waivers of one store in the web view's storage, under the service's rules. */
export class LocalWaivers implements WaiversService {
  private readonly slot: CollectionSlot;

  constructor(
    readonly storeId: string,
    private readonly invoices: InvoiceLister,
    private readonly seed: (invoices: readonly Invoice[], actor: string) => WaiverRecord[],
    private readonly actor: string,
    private readonly options: LocalWaiversOptions = {},
  ) {
    this.slot = normalisedSlot(keySlot(new WorkspaceStore(storeId, options.storage), localWaiversKey(storeId)));
  }

  async list(): Promise<WaiverRecord[]> {
    return (await this.opened()).all();
  }

  async read(id: string): Promise<WaiverRecord> {
    return (await this.opened()).get(id);
  }

  async create(input: NewWaiverInput): Promise<WaiverRecord> {
    const waivers = await this.opened();
    const problem = invalidWaiver(input);
    if (problem) throw problem;
    // As the service, a waiver names an invoice of the store's own or none.
    if (input.invoiceId !== null && !(await this.invoices.list()).some((invoice) => invoice.id === input.invoiceId)) {
      throw waiverRefusal('VALIDATION', 'serviceErrors.unknownInvoice');
    }
    const now = new Date();
    const stamp = now.toISOString();
    return waivers.insert({
      id: `wvr-${crypto.randomUUID()}`,
      number: `WVR-${now.getFullYear()}-${String(nextSequence(waivers.all())).padStart(4, '0')}`,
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
    });
  }

  async sign(id: string, input: WaiverSignatureInput, rowVersion?: number): Promise<WaiverRecord> {
    const waivers = await this.opened();
    const waiver = this.current(waivers, id, rowVersion);
    if (waiver.status !== 'Pending signature') {
      throw waiverRefusal('INVALID_TRANSITION', 'serviceErrors.alreadyStatus', { status: waiverStatusLabel(waiver.status).toLowerCase() });
    }
    if (isBlank(input.signerName)) throw waiverRefusal('VALIDATION', 'signature.errors.signerName');
    const onScreen = input.method === 'On screen';
    if (onScreen && !input.signatureImage) throw waiverRefusal('VALIDATION', 'serviceErrors.captureFirst');
    if (onScreen && !input.signatureImage!.startsWith(PAD_IMAGE_PREFIX)) throw waiverRefusal('VALIDATION', 'serviceErrors.signatureRefused');
    const stamp = new Date().toISOString();
    return waivers.replace(
      id,
      (current) => ({
        ...current,
        status: 'Signed',
        signerName: input.signerName.trim(),
        signedAt: stamp,
        signatureMethod: input.method,
        signatureImage: onScreen ? input.signatureImage : null,
        updatedAt: stamp,
      }),
      waiver.rowVersion,
    );
  }

  async void(id: string, reason: string, rowVersion?: number): Promise<WaiverRecord> {
    const waivers = await this.opened();
    const waiver = this.current(waivers, id, rowVersion);
    if (waiver.status === 'Voided') throw waiverRefusal('INVALID_TRANSITION', 'serviceErrors.alreadyVoided');
    if (isBlank(reason)) throw waiverRefusal('VALIDATION', 'drawer.reasonRequired');
    return waivers.replace(id, (current) => ({ ...current, status: 'Voided', voidReason: reason.trim(), updatedAt: new Date().toISOString() }), waiver.rowVersion);
  }

  /** The store's waivers after the service's answer time, seeded from its invoices the first time. */
  private async opened(): Promise<LocalCollection<WaiverRecord>> {
    await this.collection([]).settle();
    return this.collection(Array.isArray(this.slot.read()) ? [] : await this.invoices.list());
  }

  private collection(invoices: readonly Invoice[]): LocalCollection<WaiverRecord> {
    return new LocalCollection<WaiverRecord>({
      slot: this.slot,
      seed: () => this.seed(invoices, this.actor),
      idOf: (waiver) => waiver.id,
      notFound: () => waiverRefusal('NOT_FOUND', 'serviceErrors.notFound'),
      stale: () => waiverRefusal('CONFLICT', 'serviceErrors.conflict'),
      latencyMs: this.options.latencyMs,
    });
  }

  /** The stored waiver, once the version the caller names is its own: the service checks the version before the state. */
  private current(waivers: LocalCollection<WaiverRecord>, id: string, rowVersion: number | undefined): WaiverRecord {
    const waiver = waivers.get(id);
    if (rowVersion !== undefined && !(Number.isInteger(rowVersion) && rowVersion >= 1)) throw waiverRefusal('VALIDATION', 'serviceErrors.refused');
    if (rowVersion !== undefined && rowVersion !== waiver.rowVersion) throw waiverRefusal('CONFLICT', 'serviceErrors.conflict');
    return waiver;
  }
}
