import { Check, Loader2 } from 'lucide-react';
import { useEffect, useState } from 'react';
import { CommerceModalHeader } from '../kit/CommerceModalHeader';

const STEPS = ['Connecting to QMH Backend API...', 'Fetching warehouse batch counts...', 'Updating store inventory levels...'];

/** A timed display of a sync; it changes no data. */
export function SyncInventoryModal({ onClose }: { onClose: () => void }) {
  const [progress, setProgress] = useState(8);
  useEffect(() => {
    if (progress >= 100) return;
    const timer = setTimeout(() => setProgress((value) => Math.min(100, value + 4)), 120);
    return () => clearTimeout(timer);
  }, [progress]);
  const done = progress >= 100;
  const active = progress < 34 ? 0 : progress < 70 ? 1 : 2;
  return (
    <div>
      <CommerceModalHeader eyebrow="Connected Inventory" title="Sync Inventory" onClose={onClose} />
      <div className="modal-body">
        <div className="sync-head">
          {done ? <Check size={22} aria-hidden="true" /> : <Loader2 size={22} className="spin" aria-hidden="true" />}
          <span>
            <strong>{done ? 'Inventory sync complete' : 'Synchronizing with QMH Inventory'}</strong>
            <small className="muted">{done ? 'Store inventory now reflects the latest backend warehouse counts.' : 'Keep this window open while we retrieve the latest stock levels.'}</small>
          </span>
        </div>
        <ol className="sync-steps">
          {STEPS.map((step, index) => (
            <li key={step} className={index === active && !done ? 'active' : undefined}>
              <span className="step-mark">{done || index < active ? <Check size={12} aria-hidden="true" /> : index + 1}</span>
              {step}
            </li>
          ))}
        </ol>
        <div className="sync-progress">
          <span>Progress</span>
          <div className="progress-track" role="progressbar" aria-label="Progress" aria-valuenow={progress} aria-valuemin={0} aria-valuemax={100}>
            <div style={{ width: `${progress}%` }} />
          </div>
          <strong>{progress}%</strong>
        </div>
      </div>
      <footer className="modal-footer">
        <button type="button" className="commerce-button primary" disabled={!done} onClick={onClose}>
          Done
        </button>
      </footer>
    </div>
  );
}
