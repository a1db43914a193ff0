import { waitFor } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { renderAtStore } from '../../../core/data/testing/renderAtStore';
import { fakeApiSession } from '../../../core/session/testing/fakeApiSession';
import type { WaiverRecord } from '../model/WaiverRecord';
import { aWaiver } from '../testing/aWaiver';
import { aWaiverWire } from '../testing/aWaiverWire';
import { useWholeWaiver } from './useWholeWaiver';

const IMAGE = 'data:image/png;base64,AA';
const signed = { status: 'Signed' as const, signerName: 'Ana', signedAt: '2026-03-05T11:00:00.000Z' };
let shown: WaiverRecord;

function Document({ waiver }: { waiver: WaiverRecord }) {
  shown = useWholeWaiver(waiver);
  return null;
}

describe('a waiver as a document shows it', () => {
  it.each([
    { title: 'signed on screen, listed without its image: read with its waiver', listed: aWaiver({ ...signed, signatureMethod: 'On screen' }), reads: 1, image: IMAGE },
    { title: 'signed on screen, listed with its image: no read', listed: aWaiver({ ...signed, signatureMethod: 'On screen', signatureImage: 'data:image/png;base64,BB' }), reads: 0, image: 'data:image/png;base64,BB' },
    { title: 'signed on paper: no read, no image', listed: aWaiver({ ...signed, signatureMethod: 'Paper' }), reads: 0, image: null },
    { title: 'pending: no read', listed: aWaiver(), reads: 0, image: null },
  ])('$title', async ({ listed, reads, image }) => {
    const { session, calls } = fakeApiSession(() => aWaiverWire({ id: listed.id, status: 'signed', signature_method: 'on_screen', signature_image: IMAGE }));
    renderAtStore(session, { id: 's1' }, <Document waiver={listed} />);
    await waitFor(() => expect(shown.signatureImage).toBe(image));
    expect(calls.map((call) => call.path)).toEqual(Array(reads).fill(`/api/v1/waivers/${listed.id}`));
  });
});
