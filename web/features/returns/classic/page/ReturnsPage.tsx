import { Printer } from 'lucide-react';
import { useState } from 'react';
import { ConfirmDialog } from '../../../../core/classic/ConfirmDialog';
import type { ClassicReturnReceiptRecord } from './classicReturnTypes';
import { SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { CARD } from './classicStyles';
import { LookupCard } from './LookupCard';
import { printReturnReceipts } from './printReturnReceipts';
import { PurchaseDetails } from './PurchaseDetails';
import { RecentReturnReceipts } from './RecentReturnReceipts';
import { ReturnIntakeForm } from './ReturnIntakeForm';
import { ReturnPrintArea } from './ReturnPrintArea';
import { ReturnSummaryPreview } from './ReturnSummaryPreview';
import { useRecentReturns } from './useRecentReturns';
import { useReturnIntake } from './useReturnIntake';
import { useReturnNotes } from './useReturnNotes';
import { useSaveReturn } from './useSaveReturn';

/** The older page: an invoice looked up, one line returned or exchanged, and a two-copy receipt printed. */
export function ReturnsPage() {
  const intake = useReturnIntake();
  const notes = useReturnNotes();
  const recent = useRecentReturns();
  const [printed, setPrinted] = useState<ClassicReturnReceiptRecord | null>(null);
  const [confirming, setConfirming] = useState(false);

  const print = async (record: ClassicReturnReceiptRecord) => {
    setPrinted(record);
    await printReturnReceipts();
  };
  const saving = useSaveReturn(intake, notes, async (record) => {
    void recent.reload();
    await print(record);
  });

  const noun = intake.action === 'exchange' ? 'Exchange' : 'Return';
  const lookup = () => {
    saving.clearSaved();
    void intake.lookup();
  };

  return (
    <div className="grid gap-5 p-6">
      <div className="flex flex-wrap items-start justify-between gap-4">
        <div>
          <h1 className="text-2xl font-bold">Returns</h1>
          <p className="max-w-3xl text-sm text-slate-500">
            Start with the invoice reference, pull in the original purchase details, and document the current condition and status of the returned merchandise.
          </p>
        </div>
        <button type="button" className={SECONDARY_BUTTON} disabled={!saving.lastSaved} onClick={() => saving.lastSaved && void print(saving.lastSaved)}>
          <Printer size={16} aria-hidden="true" />
          Print Last Receipt Again
        </button>
      </div>
      <LookupCard intake={intake} onLookup={lookup} success={saving.success} />
      {intake.invoice ? (
        <div className="grid gap-5 lg:grid-cols-[3fr_2fr]">
          <div className="grid content-start gap-5">
            <PurchaseDetails invoice={intake.invoice} line={intake.line} onChooseLine={intake.chooseLine} />
            <ReturnIntakeForm intake={intake} notes={notes} saving={saving.saving} onSave={() => setConfirming(true)} />
          </div>
          <ReturnSummaryPreview invoice={intake.invoice} line={intake.line} notes={notes} />
        </div>
      ) : (
        <section className={CARD}>
          <h2 className="text-lg font-semibold">Look up the original sale first</h2>
          <p className="text-sm text-slate-500">
            Once we load the invoice reference, this workspace will show the customer, purchased merchandise, original sale notes, and return intake fields in one place.
          </p>
        </section>
      )}
      <RecentReturnReceipts records={recent.records} loading={recent.loading} onRefresh={() => void recent.reload()} onPrint={(record) => void print(record)} />
      {printed && <ReturnPrintArea record={printed} onPrint={() => void print(printed)} onClose={() => setPrinted(null)} />}
      <ConfirmDialog
        isOpen={confirming}
        title={`Confirm ${noun}`}
        message={`Are you sure you want to process this ${intake.action}? This action will update inventory and cannot be undone.`}
        confirmLabel={`Yes, Process ${noun}`}
        onCancel={() => setConfirming(false)}
        onConfirm={() => {
          setConfirming(false);
          void saving.save();
        }}
      />
    </div>
  );
}
