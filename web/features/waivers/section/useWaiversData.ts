import { useCallback, useMemo } from 'react';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { useSectionData } from '../../../core/section/useSectionData';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { createInvoicesService, type Invoice } from '../../invoices/index';
import { createWaiversService } from '../api/createWaiversService';
import { WaiverError } from '../api/WaiverError';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import type { WaiverRecord } from '../model/WaiverRecord';
import type { WaiverSignatureInput } from '../model/WaiverSignatureInput';
import { waiverText } from '../rules/waiverText';

interface Lists {
  waivers: WaiverRecord[];
  invoices: Invoice[];
}

const NO_LISTS: Lists = { waivers: [], invoices: [] };

const errorText = (failure: unknown) => (failure instanceof WaiverError ? failure.message : waiverText('load.failed'));

export interface WaiversData extends Lists {
  status: SectionDataStatus;
  error: string | null;
  refresh: () => Promise<void>;
  create: (input: NewWaiverInput) => Promise<WaiverRecord>;
  sign: (waiver: WaiverRecord, input: WaiverSignatureInput) => Promise<WaiverRecord>;
  void: (waiver: WaiverRecord, reason: string) => Promise<WaiverRecord>;
}

/** The store's waivers and invoices, loaded together; every change reloads both without hiding the table. */
export function useWaiversData(): WaiversData {
  const session = useApiSession();
  const { currentStore } = useStore();
  const services = useMemo(
    () => ({ waivers: createWaiversService(currentStore, session), invoices: createInvoicesService(currentStore, session) }),
    [currentStore, session],
  );
  const load = useCallback(async (): Promise<Lists> => {
    const [waivers, invoices] = await Promise.all([services.waivers.list(), services.invoices.list()]);
    return { waivers, invoices };
  }, [services]);
  const { status, error, data, refresh, afterWrite } = useSectionData({ load, empty: NO_LISTS, errorText });

  return {
    status,
    error,
    ...data,
    refresh,
    create: useCallback((input) => afterWrite(services.waivers.create(input)), [afterWrite, services]),
    sign: useCallback((waiver, input) => afterWrite(services.waivers.sign(waiver.id, input, waiver.rowVersion)), [afterWrite, services]),
    void: useCallback((waiver, reason) => afterWrite(services.waivers.void(waiver.id, reason, waiver.rowVersion)), [afterWrite, services]),
  };
}
