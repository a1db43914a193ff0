import { useQuery } from '@tanstack/react-query';
import { useMemo } from 'react';
import { sharedListKey } from '../../../core/data/sessionKeys';
import { useSessionClient } from '../../../core/data/useSessionClient';
import { useSessionScope } from '../../../core/data/useSessionScope';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { createWaiversService } from '../api/createWaiversService';
import type { WaiverRecord } from '../model/WaiverRecord';

/** The list leaves signature images out: an on-screen signature it lacks is read with its waiver. */
const lacksImage = (waiver: WaiverRecord) => waiver.signatureMethod === 'On screen' && waiver.signedAt !== null && !waiver.signatureImage;

/**
 * The waiver as a document shows it, its signature image read once for the session when the list left it out;
 * until it comes (or when it cannot), the waiver as listed.
 */
export function useWholeWaiver(waiver: WaiverRecord): WaiverRecord {
  const session = useApiSession();
  const { currentStore } = useStore();
  const client = useSessionClient();
  const scope = useSessionScope();
  const { data: image } = useQuery(
    {
      queryKey: sharedListKey(scope, 'waiver-signature', waiver.id),
      queryFn: async () => (await createWaiversService(currentStore, session).read(waiver.id)).signatureImage,
      enabled: lacksImage(waiver),
      // A signature never changes once given.
      staleTime: Infinity,
    },
    client,
  );
  return useMemo(() => (image && lacksImage(waiver) ? { ...waiver, signatureImage: image } : waiver), [image, waiver]);
}
