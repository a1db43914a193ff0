import { IcecatAuthError, IcecatHttpError, IcecatTransportError } from '../catalog/icecatErrors';
import { PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { useIcecatSession } from './useIcecatSession';

function errorTexts(error: Error): { heading: string; message: string } {
  if (error instanceof IcecatAuthError) {
    return {
      heading: 'Icecat rejected the request',
      message: 'The Icecat credentials were not accepted (authorization error). Check the configured API/content tokens, then retry.',
    };
  }
  if (error instanceof IcecatTransportError) {
    return {
      heading: 'Could not reach Icecat',
      message: 'The request could not be completed — the network may be offline or the request timed out. Check your connection, then retry.',
    };
  }
  if (error instanceof IcecatHttpError) {
    return { heading: 'Icecat request failed', message: `Icecat responded with an error (HTTP ${error.status}). You can retry or enter the details manually.` };
  }
  return { heading: 'Lookup failed', message: error.message || 'The lookup could not be completed. You can retry or enter the details manually.' };
}

export function LookupErrorPanel({ error, onEnterManually }: { error: Error; onEnterManually: () => void }) {
  const { lookup, lastGtin } = useIcecatSession();
  const { heading, message } = errorTexts(error);
  return (
    <div role="alert" className="flex flex-col gap-3 rounded-lg border border-red-200 bg-red-50 p-4">
      <h2 className="font-semibold text-red-800">{heading}</h2>
      <p className="text-sm text-red-700">{message}</p>
      <div className="flex gap-2">
        <button type="button" className={PRIMARY_BUTTON} disabled={!lastGtin?.trim()} onClick={() => lastGtin && void lookup(lastGtin)}>
          Retry
        </button>
        <button type="button" className={SECONDARY_BUTTON} onClick={onEnterManually}>
          Enter manually
        </button>
      </div>
    </div>
  );
}
