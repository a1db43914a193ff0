import { AlertTriangle, Download, LoaderCircle, Printer, X } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { useT } from '../i18n/useT';
import { useOverlayLayer } from '../section/useOverlayLayer';
import { useFocusTrap } from '../ui/useFocusTrap';
import { PDF_PREVIEW_PAGE_WIDTH } from './documentTimings';
import type { PdfPreviewVariant } from './PdfPreviewVariant';
import { printPdfFile } from './printPdfFile';
import { renderPdfPages } from './renderPdfPages';
import { savePdfFile } from './savePdfFile';
import '../../styles/documents/pdfPreview.css';

export interface PdfPreviewDialogProps {
  title: string;
  subtitle?: string;
  filename: string | ((variant?: string) => string);
  build: (variant?: string) => Promise<Blob>;
  variants?: PdfPreviewVariant[];
  onClose: () => void;
  onDownloaded?: () => void;
}

type Phase = 'loading' | 'ready' | 'error';
type BusyAction = 'print' | 'download' | null;

/** Builds a PDF, shows its pages, and offers Print and Download; a failed preview still leaves the PDF usable. */
export function PdfPreviewDialog({ title, subtitle, filename, build, variants, onClose, onDownloaded }: PdfPreviewDialogProps) {
  const { t } = useT('common');
  const [phase, setPhase] = useState<Phase>('loading');
  const [busy, setBusy] = useState<BusyAction>(null);
  const [message, setMessage] = useState<string | null>(null);
  const [variant, setVariant] = useState<string | undefined>(variants?.[0]?.id);
  const [body, setBody] = useState<Blob | null>(null);
  const shellRef = useRef<HTMLDivElement>(null);
  const pagesRef = useRef<HTMLDivElement>(null);
  const closeRef = useRef<HTMLButtonElement>(null);
  // The document is the one asked for when the dialog opened.
  const [buildDocument] = useState(() => build);

  // Escape leaves a print or download under way alone.
  useFocusTrap(shellRef, true, useOverlayLayer(true, busy ? undefined : onClose));

  useEffect(() => {
    closeRef.current?.focus();
  }, []);

  useEffect(() => {
    const container = pagesRef.current!;
    let cancelled = false;
    setPhase('loading');
    setBody(null);
    container.replaceChildren();
    (async () => {
      try {
        const pdf = await buildDocument(variant);
        if (cancelled) return;
        setBody(pdf);
        await renderPdfPages(pdf, container, {
          width: PDF_PREVIEW_PAGE_WIDTH,
          isCancelled: () => cancelled,
          pageLabel: (number, count) => t('pdfPreview.page', { number, count }),
        });
        if (!cancelled) setPhase('ready');
      } catch {
        if (!cancelled) setPhase('error');
      }
    })();
    return () => {
      cancelled = true;
      container.replaceChildren();
    };
  }, [buildDocument, variant]);

  const fileName = typeof filename === 'function' ? filename(variant) : filename;

  const run = async (action: Exclude<BusyAction, null>) => {
    if (!body) return;
    setBusy(action);
    setMessage(null);
    try {
      if (action === 'print') {
        await printPdfFile(body, fileName);
      } else if (await savePdfFile(body, fileName)) {
        onDownloaded?.();
      }
    } catch {
      setMessage(t(action === 'print' ? 'pdfPreview.printFailed' : 'pdfPreview.saveFailed'));
    } finally {
      setBusy(null);
    }
  };

  const actionsDisabled = !body || busy !== null;

  return createPortal(
    <div className="inventory-module inventory-menu-layer">
      <div
        className="invoice-preview-overlay pdf-preview-overlay"
        onMouseDown={(event) => {
          if (event.target === event.currentTarget && !busy) onClose();
        }}
      >
        <div ref={shellRef} className="invoice-preview-shell pdf-preview-shell" role="dialog" aria-modal="true" aria-labelledby="pdf-preview-title">
          <div className="invoice-preview-toolbar">
            <div>
              <strong id="pdf-preview-title">{title}</strong>
              <span>{subtitle ?? t('pdfPreview.subtitle')}</span>
            </div>
            {variants && variants.length > 1 && (
              <div className="pdf-preview-variants" role="group" aria-label={t('pdfPreview.variants')}>
                {variants.map((option) => (
                  <button
                    key={option.id}
                    type="button"
                    aria-pressed={option.id === variant}
                    className={option.id === variant ? 'is-active' : undefined}
                    disabled={busy !== null}
                    onClick={() => setVariant(option.id)}
                  >
                    {option.label}
                  </button>
                ))}
              </div>
            )}
            <button type="button" disabled={actionsDisabled} onClick={() => void run('print')}>
              <Printer size={14} aria-hidden="true" />
              {t(busy === 'print' ? 'pdfPreview.printing' : 'pdfPreview.print')}
            </button>
            <button type="button" className="pdf-preview-primary" disabled={actionsDisabled} onClick={() => void run('download')}>
              <Download size={14} aria-hidden="true" />
              {t(busy === 'download' ? 'pdfPreview.saving' : 'pdfPreview.download')}
            </button>
            <button ref={closeRef} type="button" aria-label={t('pdfPreview.close')} onClick={onClose}>
              <X size={16} aria-hidden="true" />
            </button>
          </div>
          {message && (
            <div role="alert" className="pdf-preview-message pdf-preview-message--error">
              <AlertTriangle size={16} aria-hidden="true" />
              {message}
            </div>
          )}
          {phase === 'loading' && (
            <div role="status" className="pdf-preview-message">
              <LoaderCircle size={16} className="pdf-preview-spinner" aria-hidden="true" />
              {t('pdfPreview.loading')}
            </div>
          )}
          {phase === 'error' && (
            <div role="alert" className="pdf-preview-message pdf-preview-message--error">
              <AlertTriangle size={16} aria-hidden="true" />
              {t(body ? 'pdfPreview.previewFailed' : 'pdfPreview.buildFailed')}
            </div>
          )}
          <div ref={pagesRef} className="pdf-preview-pages" aria-busy={phase === 'loading'} />
        </div>
      </div>
    </div>,
    document.body,
  );
}
