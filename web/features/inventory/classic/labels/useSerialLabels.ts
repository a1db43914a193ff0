import { useEffect, useState } from 'react';
import type { ClassicProduct } from '../api/ClassicProduct';
import { normalizeClassicProduct } from '../api/normalizeClassicProduct';
import { errorText } from '../../../../core/classic/errorText';
import { partialPrintText, sentText } from './labelStatusTexts';
import type { PrinterChoice } from './PrinterChoice';
import { printLabelFiles } from './printLabelFiles';

const CLOSE_AFTER_SUCCESS_MS = 2500;
const PRINT_DIALOG_DELAY_MS = 150;

/** The label preview's state and its two prints: PNG files for the label printer, or the paper sheet. */
export function useSerialLabels(setPageError: (text: string | null) => void) {
  const [labelProduct, setLabelProduct] = useState<ClassicProduct | null>(null);
  const [printing, setPrinting] = useState(false);
  const [printerChoice, setPrinterChoice] = useState<PrinterChoice>('ql800');
  const [printStatus, setPrintStatus] = useState<string | null>(null);

  const close = () => {
    setLabelProduct(null);
    setPrintStatus(null);
  };

  useEffect(() => {
    if (!printing || printerChoice !== 'browser') return;
    const done = () => {
      setPrinting(false);
      close();
    };
    window.addEventListener('afterprint', done);
    const timer = window.setTimeout(() => {
      try {
        window.print();
      } catch (failure) {
        setPageError(errorText(failure, 'Unable to open the print dialog for store serials.'));
        setPrinting(false);
      }
    }, PRINT_DIALOG_DELAY_MS);
    return () => {
      window.removeEventListener('afterprint', done);
      window.clearTimeout(timer);
    };
  }, [printing, printerChoice, setPageError]);

  const printOnLabelPrinter = async (product: ClassicProduct) => {
    try {
      const result = await printLabelFiles(product, setPrintStatus);
      if (result.printed === result.total) {
        setPrintStatus(sentText(result.printed));
        window.setTimeout(() => {
          setPrinting(false);
          close();
        }, CLOSE_AFTER_SUCCESS_MS);
        return;
      }
      setPrintStatus(null);
      setPageError(partialPrintText(result.printed, result.total, result.errors));
    } catch (failure) {
      setPrintStatus(null);
      setPageError(errorText(failure, String(failure)));
    }
    setPrinting(false);
  };

  return {
    labelProduct,
    printing,
    printerChoice,
    setPrinterChoice,
    printStatus,
    openLabelPreview(product: ClassicProduct) {
      const normalized = normalizeClassicProduct(product);
      if (normalized.store_serial_numbers.length === 0) {
        setPageError('No generated store serial numbers are available to print.');
        return;
      }
      setPageError(null);
      setLabelProduct(normalized);
    },
    closeLabelPreview() {
      if (!printing) close();
    },
    printLabels() {
      if (!labelProduct) return;
      setPageError(null);
      setPrinting(true);
      setPrintStatus(null);
      if (printerChoice === 'ql800') void printOnLabelPrinter(labelProduct);
    },
  };
}

export type SerialLabelsState = ReturnType<typeof useSerialLabels>;
