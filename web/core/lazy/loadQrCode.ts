/** QR codes for labels and documents, fetched on first use. */
export const loadQrCode = () => import('qrcode').then((module) => module.default);
