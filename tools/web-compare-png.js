// Compares two pictures of the game's canvas of any sizes with the same 9:16 shape: both are
// brought to the smaller one's size by averaging; the mean difference of their colours (0-255)
// and the share of pixels far apart (a digit drawn differently shows there) are printed and held
// to tolerances.
//   node tools/web-compare-png.js A.png B.png MAX_MEAN MAX_FAR_PERCENT    exit 0 when within both
'use strict';
const fs = require('fs');
const zlib = require('zlib');

// 8-bit RGB or RGBA, not interlaced: what SDL_image and Chromium write.
function readPng(file) {
  const data = fs.readFileSync(file);
  if (data.readUInt32BE(0) !== 0x89504e47) throw new Error(file + ' is not a PNG');
  let width = 0, height = 0, channels = 0;
  const compressed = [];
  for (let at = 8; at < data.length;) {
    const length = data.readUInt32BE(at);
    const type = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      channels = { 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace) throw new Error(file + ': only 8-bit RGB(A) PNGs are read');
    } else if (type === 'IDAT') {
      compressed.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const rgb = new Float64Array(width * height * 3);
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < width; ++x)
      for (let c = 0; c < 3; ++c) rgb[(y * width + x) * 3 + c] = line[x * channels + c];
    previous = line;
  }
  return { width, height, rgb };
}

// Box average down to width × height.
function shrink(image, width, height) {
  if (image.width === width && image.height === height) return image.rgb;
  const out = new Float64Array(width * height * 3), count = new Float64Array(width * height);
  for (let y = 0; y < image.height; ++y) {
    const ty = Math.min(height - 1, Math.floor(y * height / image.height));
    for (let x = 0; x < image.width; ++x) {
      const t = ty * width + Math.min(width - 1, Math.floor(x * width / image.width));
      for (let c = 0; c < 3; ++c) out[t * 3 + c] += image.rgb[(y * image.width + x) * 3 + c];
      count[t] += 1;
    }
  }
  for (let t = 0; t < count.length; ++t) for (let c = 0; c < 3; ++c) out[t * 3 + c] /= count[t];
  return out;
}

const [fileA, fileB, maxMean, maxFarPercent] = process.argv.slice(2);
const a = readPng(fileA), b = readPng(fileB);
const width = Math.min(a.width, b.width), height = Math.min(a.height, b.height);
const pa = shrink(a, width, height), pb = shrink(b, width, height);
let sum = 0, far = 0;
for (let i = 0; i < pa.length; i += 3) {
  const d = (Math.abs(pa[i] - pb[i]) + Math.abs(pa[i + 1] - pb[i + 1]) + Math.abs(pa[i + 2] - pb[i + 2])) / 3;
  sum += d;
  if (d > 64) ++far;
}
const mean = sum / (width * height), farPercent = 100 * far / (width * height);
console.log(`pictures compared at ${width}x${height}: mean difference ${mean.toFixed(2)} of 255 ` +
            `(at most ${maxMean}), ${farPercent.toFixed(3)}% of pixels far apart (at most ${maxFarPercent}%)`);
process.exit(mean <= Number(maxMean) && farPercent <= Number(maxFarPercent) ? 0 : 1);
