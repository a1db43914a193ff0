import type { ServiceError, ServiceMessage } from '../../../core/service/ServiceError';
import { serviceErrorKindOf, type ServiceErrorKind } from '../../../core/service/ServiceErrorKind';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { readApiFailure } from '../../../core/session/readApiFailure';
import { sessionCaller, type SessionCall } from '../../../core/session/sessionCaller';

/** One kind of invoice preset at the service: its path, its wire shape, its error and the keys of its texts. */
export interface PresetKind<Preset, Wire> {
  path: string;
  fromWire: (record: Wire) => Preset;
  toWire: (name: string, value: number) => Record<string, unknown>;
  error: (code: ServiceErrorKind, text: ServiceMessage) => ServiceError;
  texts: { loadFailed: string; rejected: string; saveFailed: string };
}

/** A workspace-wide list of presets, saved by name: the requests carry no location. */
export class PresetsApi<Preset, Wire> {
  private readonly read: SessionCall;
  private readonly write: SessionCall;

  constructor(
    session: InventoryHostApi,
    private readonly kind: PresetKind<Preset, Wire>,
  ) {
    this.read = sessionCaller(session, (failure) => presetError(kind, failure, kind.texts.loadFailed));
    this.write = sessionCaller(session, (failure) => presetError(kind, failure, kind.texts.saveFailed));
  }

  async list(): Promise<Preset[]> {
    return (await this.read<Wire[]>(this.kind.path)).map(this.kind.fromWire);
  }

  async save(name: string, value: number): Promise<Preset> {
    const body = jsonBody(this.kind.toWire(name.trim(), value));
    return this.kind.fromWire(await this.write<Wire>(this.kind.path, { method: 'PUT', body }));
  }
}

/** A value the service refused (422) reads as the form's hint; any other failure as the call's own text. */
function presetError<Preset, Wire>(kind: PresetKind<Preset, Wire>, failure: unknown, key: string): ServiceError {
  const { status } = readApiFailure(failure);
  return kind.error(serviceErrorKindOf(status), { namespace: 'invoices', key: status === 422 ? kind.texts.rejected : key });
}
