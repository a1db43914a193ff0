import { useCallback, useEffect, useMemo, useState } from 'react';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { createInvoicesService, type Invoice } from '../../invoices/index';
import { createWaiversService } from '../api/createWaiversService';
import { WaiverError } from '../api/WaiverError';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import type { WaiverRecord } from '../model/WaiverRecord';
import type { WaiverSignatureInput } from '../model/WaiverSignatureInput';
import { waiverText } from '../rules/waiverText';

export type WaiversDataStatus = 'loading' | 'ready' | 'error';

export interface WaiversData {
  status: WaiversDataStatus;
  error: string | null;
  waivers: WaiverRecord[];
  invoices: Invoice[];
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
  const [status, setStatus] = useState<WaiversDataStatus>('loading');
  const [error, setError] = useState<string | null>(null);
  const [waivers, setWaivers] = useState<WaiverRecord[]>([]);
  const [invoices, setInvoices] = useState<Invoice[]>([]);

  const refresh = useCallback(async () => {
    try {
      const [nextWaivers, nextInvoices] = await Promise.all([services.waivers.list(), services.invoices.list()]);
      setWaivers(nextWaivers);
      setInvoices(nextInvoices);
      setError(null);
      setStatus('ready');
    } catch (failure) {
      setError(failure instanceof WaiverError ? failure.message : waiverText('load.failed'));
      setStatus('error');
    }
  }, [services]);

  useEffect(() => {
    setStatus('loading');
    void refresh();
  }, [refresh]);

  const afterChange = useCallback(
    async (change: Promise<WaiverRecord>) => {
      const result = await change;
      await refresh();
      return result;
    },
    [refresh],
  );

  return {
    status,
    error,
    waivers,
    invoices,
    refresh,
    create: useCallback((input) => afterChange(services.waivers.create(input)), [afterChange, services]),
    sign: useCallback((waiver, input) => afterChange(services.waivers.sign(waiver.id, input, waiver.rowVersion)), [afterChange, services]),
    void: useCallback((waiver, reason) => afterChange(services.waivers.void(waiver.id, reason, waiver.rowVersion)), [afterChange, services]),
  };
}
