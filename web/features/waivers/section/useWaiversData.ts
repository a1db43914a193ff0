import { useCallback, useMemo } from 'react';
import { usePutInPlace } from '../../../core/data/usePutInPlace';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { statusOfAll } from '../../../core/section/statusOfAll';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { useInvoiceList, type Invoice } from '../../invoices/index';
import { createWaiversService } from '../api/createWaiversService';
import { WaiverError } from '../api/WaiverError';
import { useWaiverList } from '../list/useWaiverList';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import type { WaiverRecord } from '../model/WaiverRecord';
import type { WaiverSignatureInput } from '../model/WaiverSignatureInput';
import { waiverText } from '../rules/waiverText';

const errorText = (failure: unknown) => (failure instanceof WaiverError ? failure.message : waiverText('load.failed'));

export interface WaiversData {
  waivers: WaiverRecord[];
  invoices: Invoice[];
  status: SectionDataStatus;
  error: string | null;
  refresh: () => Promise<void>;
  create: (input: NewWaiverInput) => Promise<WaiverRecord>;
  sign: (waiver: WaiverRecord, input: WaiverSignatureInput) => Promise<WaiverRecord>;
  void: (waiver: WaiverRecord, reason: string) => Promise<WaiverRecord>;
}

/** The store's waivers and invoices, from the session's lists; a change puts the waiver it answered in place. */
export function useWaiversData(): WaiversData {
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => createWaiversService(currentStore, session), [currentStore, session]);
  const waivers = useWaiverList(errorText);
  const invoices = useInvoiceList(errorText);
  const { status, error } = statusOfAll([waivers, invoices]);

  const { refresh: refreshWaivers, update } = waivers;
  const { refresh: refreshInvoices } = invoices;
  const refresh = useCallback(async () => {
    await Promise.all([refreshWaivers(), refreshInvoices()]);
  }, [refreshWaivers, refreshInvoices]);
  const putInPlace = usePutInPlace(update);

  return {
    status,
    error,
    waivers: waivers.data,
    invoices: invoices.data,
    refresh,
    create: useCallback((input) => putInPlace(service.create(input)), [putInPlace, service]),
    sign: useCallback((waiver, input) => putInPlace(service.sign(waiver.id, input, waiver.rowVersion)), [putInPlace, service]),
    void: useCallback((waiver, reason) => putInPlace(service.void(waiver.id, reason, waiver.rowVersion)), [putInPlace, service]),
  };
}
