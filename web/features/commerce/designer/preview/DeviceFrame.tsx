import { Monitor, Smartphone, Tablet } from 'lucide-react';
import type { ReactNode } from 'react';
import { CommerceSegmented, type SegmentOption } from '../../kit/CommerceSegmented';
import '../../../../styles/commerce/designerPreview.css';

export type PreviewDevice = 'desktop' | 'tablet' | 'mobile';

const DEVICE_OPTIONS: readonly SegmentOption<PreviewDevice>[] = [
  { value: 'desktop', label: 'Desktop', icon: <Monitor size={14} aria-hidden="true" /> },
  { value: 'tablet', label: 'Tablet', icon: <Tablet size={14} aria-hidden="true" /> },
  { value: 'mobile', label: 'Mobile', icon: <Smartphone size={14} aria-hidden="true" /> },
];

export function DeviceSwitch({ value, onChange }: { value: PreviewDevice; onChange: (device: PreviewDevice) => void }) {
  return <CommerceSegmented value={value} onChange={onChange} options={DEVICE_OPTIONS} label="Device" />;
}

/** The stage and the screen of the chosen device around the storefront: full width, a tablet's 820 px or a phone's 390 px. */
export function DeviceFrame({ device, children }: { device: PreviewDevice; children: ReactNode }) {
  return (
    <div className="preview-stage">
      <div className={`preview-frame device-${device}`} data-device={device}>
        {children}
      </div>
    </div>
  );
}
