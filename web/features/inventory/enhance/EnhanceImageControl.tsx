import { Sparkles } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { AiClient } from '../../../core/session/AiClient';
import type { Product } from '../model/Product';
import { useImageEnhance } from './useImageEnhance';
import '../../../styles/productDrawer.css';

export interface EnhanceImageControlProps {
  ai?: AiClient;
  source: Blob;
  product?: Product;
  onEnhanced: (blob: Blob) => Promise<void> | void;
}

/** "Enhance with AI" under a chosen photo, offered only while the AI service is ready. */
export function EnhanceImageControl({ ai, source, onEnhanced }: EnhanceImageControlProps) {
  const { t } = useT('shell');
  const { state, enhance, accept, discard } = useImageEnhance({ ai, saveEnhanced: async (blob) => onEnhanced(blob) });
  if (!ai || !ai.availability().ready) return null;

  if (state.phase === 'preview') {
    return (
      <div className="product-image-enhance" role="group" aria-label={t('enhance.preview')}>
        <img className="product-image-enhance-preview" src={state.enhancedUrl} alt={t('enhance.preview')} />
        <div className="product-image-enhance-actions">
          <button type="button" className="product-image-enhance-discard" onClick={discard}>
            {t('enhance.discard')}
          </button>
          <button type="button" className="product-image-enhance-accept" onClick={() => void accept()}>
            {t('enhance.accept')}
          </button>
        </div>
      </div>
    );
  }
  const busy = state.phase === 'uploading' || state.phase === 'enhancing';
  return (
    <div className="product-image-enhance">
      <button type="button" className="product-image-enhance-trigger" disabled={busy} aria-busy={busy} onClick={() => void enhance(source)}>
        {busy ? <span className="product-image-enhance-spinner" aria-hidden="true" /> : <Sparkles size={16} aria-hidden="true" />}
        {state.phase === 'uploading' ? t('enhance.uploading') : state.phase === 'enhancing' ? t('enhance.enhancing') : t('enhance.action')}
      </button>
      {state.phase === 'error' && (
        <p className="product-image-enhance-error" role="alert">
          {state.message}
        </p>
      )}
    </div>
  );
}
