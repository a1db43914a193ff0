import { Download, Printer } from 'lucide-react';
import { useState } from 'react';
import { PdfPreviewDialog } from '../../../core/documents/PdfPreviewDialog';
import { useT } from '../../../core/i18n/useT';
import { buildWaiverPdf } from './buildWaiverPdf';
import type { WaiverDocumentInput } from './WaiverDocumentInput';
import { waiverDocumentT } from './waiverDocumentText';
import { waiverPdfFileName } from './waiverPdfFileName';
import { printWaiverPdf } from './printWaiverPdf';

export type NoticeKind = 'success' | 'error';

export interface WaiverPdfButtonsProps {
  input: WaiverDocumentInput;
  buttonClassName?: string;
  printLabel?: string;
  downloadLabel?: string;
  onNotice?: (message: string, kind: NoticeKind) => void;
}

/** Print and Download PDF for a waiver or a blank template; messages in the interface language. */
export function WaiverPdfButtons({ input, buttonClassName = 'wvr-action', printLabel, downloadLabel, onNotice }: WaiverPdfButtonsProps) {
  const { t } = useT('waivers');
  const [printing, setPrinting] = useState(false);
  const [previewing, setPreviewing] = useState(false);
  const name = input.blank || !input.data.number ? input.template.title : input.data.number;

  const print = async () => {
    setPrinting(true);
    try {
      await printWaiverPdf(input);
    } catch {
      onNotice?.(t('pdf.failed'), 'error');
    } finally {
      setPrinting(false);
    }
  };

  return (
    <>
      <button type="button" className={buttonClassName} disabled={printing} onClick={() => void print()}>
        <Printer size={15} aria-hidden="true" />
        {printing ? t('pdf.preparing') : (printLabel ?? t('pdf.print'))}
      </button>
      <button type="button" className={buttonClassName} disabled={printing} onClick={() => setPreviewing(true)}>
        <Download size={15} aria-hidden="true" />
        {downloadLabel ?? t('pdf.download')}
      </button>
      {previewing && (
        <PdfPreviewDialog
          title={waiverDocumentT(input.template)('document.title', { title: input.template.title })}
          subtitle={t('pdf.previewSubtitle', { name })}
          filename={waiverPdfFileName(input)}
          build={() => buildWaiverPdf(input)}
          onClose={() => setPreviewing(false)}
          onDownloaded={() => onNotice?.(t('pdf.downloaded', { name }), 'success')}
        />
      )}
    </>
  );
}
