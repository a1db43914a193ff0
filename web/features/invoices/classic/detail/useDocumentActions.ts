import { useRef, useState } from 'react';
import { errorText } from '../../../../core/classic/errorText';
import { bytesToBase64 } from '../../../../core/host/bytesToBase64';
import { emailInvoice } from '../api/classicInvoicesApi';
import { generateInvoicePdfBytes } from '../document/generateInvoicePdf';
import { isEmailShape } from '../model/isEmailShape';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import type { DetailMessages } from './useDetailMessages';
import { emailFailureMessage } from './emailFailureMessage';
import { printInvoicePdf } from './printInvoicePdf';
import { savePdfBytes } from './savePdfBytes';

const MESSAGE_MS = 3000;

/** Print, download and e-mail of the document under the chosen view; a start during its own run is ignored. */
export function useDocumentActions(documentInvoice: InvoiceRecord, messages: DetailMessages) {
  const [printing, setPrinting] = useState(false);
  const [downloading, setDownloading] = useState(false);
  const [sending, setSending] = useState(false);
  const running = useRef({ print: false, download: false });

  const print = async () => {
    if (running.current.print) return;
    running.current.print = true;
    setPrinting(true);
    messages.setError(null);
    try {
      await printInvoicePdf(documentInvoice);
    } catch (failure) {
      messages.setError(errorText(failure, 'Could not open invoice PDF. Please try Save PDF and open manually.'));
    }
    running.current.print = false;
    setPrinting(false);
  };

  const download = async () => {
    if (running.current.download) return;
    running.current.download = true;
    setDownloading(true);
    messages.setError(null);
    messages.showSuccess('Preparing download…');
    try {
      const outcome = await savePdfBytes(`invoice-${documentInvoice.invoice_number}.pdf`, () =>
        generateInvoicePdfBytes(documentInvoice),
      );
      if (!outcome.saved) messages.clearMessages();
      else messages.showSuccess('Invoice downloaded successfully.', MESSAGE_MS, outcome.path && `Saved to: ${outcome.path}`);
    } catch (failure) {
      messages.clearMessages();
      messages.setError(errorText(failure, 'Could not download invoice. Please try again.'));
    }
    running.current.download = false;
    setDownloading(false);
  };

  /** True when the mail went out, so the dialog may close. */
  const sendEmail = async (typed: string): Promise<boolean> => {
    const recipient = typed.trim();
    const invalid = !recipient
      ? 'Please enter a valid recipient email.'
      : !isEmailShape(recipient)
        ? 'Please enter a valid recipient email address.'
        : null;
    if (invalid) {
      messages.setError(invalid);
      return false;
    }
    setSending(true);
    messages.setError(null);
    let pdfBase64: string | undefined;
    try {
      pdfBase64 = bytesToBase64(await generateInvoicePdfBytes(documentInvoice));
    } catch (failure) {
      console.warn('[invoice-email] client PDF generation failed, backend will generate:', failure);
    }
    try {
      const answer = await emailInvoice(documentInvoice.id, recipient, pdfBase64);
      messages.showSuccess(answer?.message || 'Invoice sent successfully.', MESSAGE_MS);
      return true;
    } catch (failure) {
      messages.setError(emailFailureMessage(failure));
      return false;
    } finally {
      setSending(false);
    }
  };

  return { printing, downloading, sending, print, download, sendEmail };
}
